#include "booking/SlipAvailability.h"
#include "data/Database.h"
#include "data/StayIndex.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/CalendarWindow.h"
#include "views/SimpleCalendarDay.h"

#include <QTest>

namespace {
struct Reads {
    QStringList dayLines;
    QStringList busy;
    QStringList cells;
    bool operator==(const Reads&) const = default;
};

const QList<QDate> kDays = {QDate(1998, 5, 1), QDate(2025, 12, 31), QDate(2026, 1, 1),  QDate(2026, 1, 2),
                            QDate(2026, 1, 3), QDate(2026, 3, 15),  QDate(2026, 6, 30), QDate(2040, 1, 1)};
const QList<QPair<QString, QString>> kRanges = {{"2026-01-01 14:00:00", "2026-01-03 09:00:00"},
                                                {"2026-01-02 00:00:00", "2026-01-02 00:00:00"},
                                                {"2026-03-20 09:00:00", "2026-03-10 14:00:00"},
                                                {"1998-04-30 00:00:00", "1998-05-02 00:00:00"},
                                                {"2035-01-01 09:00:00", "2035-02-01 09:00:00"}};

// Every range read the stay index serves, on one file: the day list in each order, the busy
// slips of a few stays (one of them backwards), and a calendar window.
Reads readAll(Database& db, const QList<qint64>& slipIds) {
    Reads r;
    for (const QDate& day : kDays) {
        for (auto sort : {SimpleCalendarDay::Sort::Time, SimpleCalendarDay::Sort::Name, SimpleCalendarDay::Sort::Slip,
                          SimpleCalendarDay::Sort::None}) {
            QList<SimpleCalendarLine> lines;
            QString error;
            if (!SimpleCalendarDay::load(db, day, sort, &lines, &error))
                r.dayLines << QStringLiteral("failed: ") + error;
            for (const SimpleCalendarLine& l : lines)
                r.dayLines << QStringLiteral("%1 %2 | %3 | %4 | %5 | %6")
                                  .arg(day.toString(Qt::ISODate))
                                  .arg(l.bookingId)
                                  .arg(l.name, l.slips, l.arrival, l.departure);
        }
    }
    for (const auto& [from, to] : kRanges) {
        QSet<qint64> busy;
        SlipAvailability::busySlips(db, 0, from, to, &busy);
        QList<qint64> sorted(busy.begin(), busy.end());
        std::sort(sorted.begin(), sorted.end());
        QStringList ids;
        for (qint64 id : sorted)
            ids << QString::number(id);
        r.busy << from + QStringLiteral(": ") + ids.join(QLatin1Char(','));
    }
    CalendarWindow::Facts facts;
    if (!CalendarWindow::ReadFacts(db, &facts))
        r.cells << QStringLiteral("facts not read");
    for (const QDate& first : {QDate(2025, 12, 20), QDate(2026, 3, 1), QDate(2039, 12, 1)}) {
        QVector<qint64> cells;
        if (!CalendarWindow::BookedCells(db, facts, first, 40, slipIds, &cells))
            r.cells << QStringLiteral("cells not read");
        QStringList row;
        for (qint64 id : cells)
            row << QString::number(id);
        r.cells << row.join(QLatin1Char(' '));
    }
    return r;
}
} // namespace

class StayIndexReadsTests : public QObject {
    Q_OBJECT
private slots:
    // The index only narrows where the reads look: with it and without it (the plain statements)
    // every read gives the same rows in the same order, also for the stays it cannot place
    // (unreadable or odd dates, backwards stays, stays of decades, moments on a day's edges).
    // With short stays only, the day list reads the date index in its own order instead.
    void sameAnswersWithAndWithoutTheIndex_data() {
        QTest::addColumn<bool>("shortStaysOnly");
        QTest::newRow("every stay") << false;
        QTest::newRow("short stays in the stored form") << true;
    }

    void sameAnswersWithAndWithoutTheIndex() {
        SKIP_ON_SERVER("compares the file's R*Tree with the plain reads");
        QFETCH(bool, shortStaysOnly);
        TestEnv env;
        env.allowRuleBreaches(); // random stays may share a slip, as in older files
        Database& db = env.db();
        QList<qint64> slips;
        for (const char* name : {"A1", "a1", "B2", "C3", "D4"})
            slips << env.addSlip(QString::fromLatin1(name));
        const qint64 ann = env.addCustomer("Ann", "Lee");
        const qint64 bob = env.addCustomer("bob", "Ray");
        qint64 nameless = 0;
        QVERIFY(db.insert("customer", {{"FirstName", QVariant()}, {"LastName", ""}}, &nameless));
        const struct {
            qint64 customer;
            QVariant from, to;
            QList<int> slips;
            bool shortStay = true; // a short stay in the stored form
        } bookings[] = {
            {ann, "2026-01-01 14:00:00", "2026-01-02 00:00:00", {0, 1}},          // ends on the day's first second
            {bob, "2026-01-02 23:59:59", "2026-01-03 09:00:00", {2}},             // arrives on the last second
            {ann, "2026-01-01 09:00:00", "2026-01-01 09:00:00", {3}},             // no length at all
            {bob, "2026-03-20 09:00:00", "2026-03-10 14:00:00", {4}},             // runs backwards
            {nameless, "2001-01-01 09:00:00", "2040-06-01 14:00:00", {3}, false}, // decades long
            {ann, "1998-04-30 09:00:00", "1998-05-02 14:00:00", {0}},             // before the axis' origin
            {bob, "2026-1-2 09:00:00", "2026-01-02 14:00:00", {1}, false},        // not the stored form
            {ann, "2026-02-30 09:00:00", "2026-03-16 14:00:00", {2}, false},      // no such day
            {bob, "2026-01-02T09:00:00", "2026-01-05 14:00:00", {4}, false},      // ISO form
            {ann, QVariant(), "2026-01-02 14:00:00", {0}, false},                 // no arrival
            {bob, "2026-01-02 09:00:00", "soon", {1}, false},                     // unreadable departure
            {ann, "2026-06-30 09:00:00", "2026-07-01 14:00:00", {0, 0, 1}},       // one slip linked twice, A1 and a1
            {bob, "2026-06-30 08:00:00", "2026-06-30 20:00:00", {4, 2, 3, 0}},    // four slips, linked out of order
            {nameless, "2026-06-29 09:00:00", "2026-06-30 09:00:00", {2}},        // a customer without a name
            {bob, "9999-01-01 09:00:00", "9999-01-02 09:00:00", {2}},             // past the axis
        };
        for (const auto& b : bookings) {
            if (shortStaysOnly && !b.shortStay)
                continue;
            qint64 id = 0;
            QVERIFY(db.insert("booking", {{"customerid", b.customer}, {"FromDate", b.from}, {"ToDate", b.to}}, &id));
            for (int s : b.slips)
                QVERIFY(db.insert("bookingslip", {{"BookingID", id}, {"SlipID", slips.at(s)}}));
        }
        QVERIFY(StayIndex::present(db));
        const Reads indexed = readAll(db, slips);
        QVERIFY(indexed.dayLines.size() > kDays.size() * 4); // the days are not all empty
        for (const char* object : {"TRIGGER bookingslip_stay_on_link", "TRIGGER bookingslip_stay_on_change",
                                   "TRIGGER bookingslip_stay_on_unlink", "TABLE bookingslip_stay"})
            QVERIFY(db.exec(QStringLiteral("DROP ") + QLatin1String(object)));
        QVERIFY(!StayIndex::present(db));
        const Reads plain = readAll(db, slips);
        QCOMPARE(indexed.dayLines, plain.dayLines);
        QCOMPARE(indexed.busy, plain.busy);
        QCOMPARE(indexed.cells, plain.cells);
    }
};
BW_TEST(StayIndexReadsTests)
#include "StayIndexReadsTests.moc"
