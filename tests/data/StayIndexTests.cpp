/*
 * Checks the file database's stay index against what a full fill makes. Two helpers print each box
 * row as "id: lo..hi slo..shi". One reads the live table; the other reads a temporary copy filled
 * by StayIndex::fillStatement, so any two states compare as string lists. Data rows pin
 * StayIndex::minuteOf, including texts it must refuse. One test drives writes through the triggers
 * and compares after each statement; another drops the index and checks that upgrade rebuilds,
 * fills and keeps it. Every test is skipped on a server database.
 */
#include "data/Database.h"
#include "data/StayIndex.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QTest>

namespace {
// The boxes as the triggers left them, and as a fresh fill makes them from the links.
QStringList boxes(Database& db, const QString& from) {
    QStringList rows;
    // Ordering by id lines the two lists up row for row, so QCOMPARE reports the first box that
    // differs.
    Query q = db.query("SELECT id, lo, hi, slo, shi FROM " + from + " ORDER BY id");
    while (q.next())
        rows << QStringLiteral("%1: %2..%3 %4..%5")
                    .arg(q.value(0).toLongLong())
                    .arg(q.value(1).toLongLong())
                    .arg(q.value(2).toLongLong())
                    .arg(q.value(3).toLongLong())
                    .arg(q.value(4).toLongLong());
    return rows;
}

QStringList freshBoxes(Database& db) {
    // The fill statement targets StayIndex::Table; every occurrence of that name in its text is
    // swapped for "fresh", so the same statement fills a scratch table instead of the live one.
    const QString fill = StayIndex::fillStatement();
    // The scratch table takes the live table's five column names, so both the fill and boxes()
    // work on it unchanged.
    db.exec("CREATE TEMP TABLE fresh (id, lo, hi, slo, shi)");
    db.exec(QString(fill).replace(QLatin1String(StayIndex::Table), QLatin1String("fresh")));
    QStringList rows = boxes(db, "fresh");
    // Dropping it lets the next call create it again; a second CREATE would fail while it still
    // existed.
    db.exec("DROP TABLE fresh");
    return rows;
}
} // namespace

class StayIndexTests : public QObject {
    Q_OBJECT
private slots:

    void minutesOfStoredTexts_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("minute");
        // Seconds are dropped: 00:00:59 on the origin day is still minute 0.
        QTest::newRow("origin") << "2000-01-01 00:00:59" << true << qint64(0);
        // One day, one hour and one minute on gives 1440 + 60 + 1 = 1501.
        QTest::newRow("a day later") << "2000-01-02 01:01:00" << true << qint64(1440 + 61);
        // One minute before the origin gives minute -1, so times before it still get a minute.
        QTest::newRow("before the origin") << "1999-12-31 23:59:00" << true << qint64(-1);
        // A month or day without its leading zero is refused rather than read loosely.
        QTest::newRow("short form") << "2026-1-2 09:00:00" << false << qint64(0);
        QTest::newRow("no such day") << "2026-02-30 09:00:00" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
    }
    void minutesOfStoredTexts() {
        SKIP_ON_SERVER("the file's R*Tree; the server's interval index is its own");
        QFETCH(QString, stored);
        QFETCH(bool, ok);
        QFETCH(qint64, minute);
        qint64 got = 0;
        QCOMPARE(StayIndex::minuteOf(stored, &got), ok);
        // On failure only the returned flag is checked, not what was written to got.
        if (ok)
            QCOMPARE(got, minute);
    }

    // Whatever writes the links and bookings, the boxes stay those a fresh fill would make.
    void triggersKeepTheBoxes() {
        SKIP_ON_SERVER("the file's R*Tree; the server's interval index is its own");
        TestEnv env;
        env.allowRuleBreaches(); // the moves below give slip A to two bookings at once
        Database& db = env.db();
        const qint64 a = env.addSlip("A"), b = env.addSlip("B");
        const qint64 first = env.addBooking(0, dt("2026-01-01 09:00:00"), dt("2026-01-04 14:00:00"), {a, b});
        const qint64 second = env.addBooking(0, dt("2026-02-01 09:00:00"), dt("2026-02-02 14:00:00"), {a});
        // The first booking links two slips and the second links one, so three link rows give
        // three boxes.
        QCOMPARE(boxes(db, "bookingslip_stay").size(), 3);
        QCOMPARE(boxes(db, "bookingslip_stay"), freshBoxes(db));
        // Each statement is checked on its own, so a wrong trigger shows up at the statement that
        // set it off. The statements cover a new end date, date texts that are not dates, a link
        // moved to another slip, a new link with NULL stay bounds, a link removed, and a range
        // whose start lies after its end.
        for (const auto& [sql, values] : QList<QPair<QString, QVariantList>>{
                 {"UPDATE booking SET ToDate = ? WHERE id = ?", {"2046-01-04 14:00:00", first}},
                 {"UPDATE booking SET FromDate = ?, ToDate = ? WHERE id = ?", {"soon", "later", second}},
                 {"UPDATE bookingslip SET SlipID = ? WHERE BookingID = ?", {b, second}},
                 {"INSERT INTO bookingslip (BookingID, SlipID, StayFrom, StayTo) VALUES (?, ?, NULL, NULL)",
                  {first, a}},
                 {"DELETE FROM bookingslip WHERE BookingID = ? AND SlipID = ?", {first, b}},
                 {"UPDATE booking SET FromDate = ?, ToDate = ? WHERE id = ?",
                  {"2026-03-05 09:00:00", "2026-03-01 09:00:00", second}},
             }) {
            // QVERIFY2 prints the statement that failed to run.
            QVERIFY2(db.exec(sql, values), qPrintable(sql));
            QCOMPARE(boxes(db, "bookingslip_stay"), freshBoxes(db));
        }
        // The INSERT added a fourth link and the DELETE took one away, so 3 + 1 - 1 = 3 boxes
        // remain.
        QCOMPARE(db.scalar("SELECT count(*) FROM bookingslip_stay").toInt(), 3);
    }

    // A file made before the index gets it once, filled, and keeps it up from then on.
    void upgradeAddsAndFillsTheIndex() {
        SKIP_ON_SERVER("the file's R*Tree; the server's interval index is its own");
        TestEnv env;
        Database& db = env.db();
        const qint64 a = env.addSlip("A");
        env.addBooking(0, dt("2026-01-01 09:00:00"), dt("2026-01-04 14:00:00"), {a});
        // Dropping the three triggers and the table leaves the file as one made before the index
        // existed.
        for (const char* object : {"TRIGGER bookingslip_stay_on_link", "TRIGGER bookingslip_stay_on_change",
                                   "TRIGGER bookingslip_stay_on_unlink", "TABLE bookingslip_stay"})
            QVERIFY(db.exec(QStringLiteral("DROP ") + QLatin1String(object)));
        // The second run checks that upgrading a file that already has the index still succeeds
        // and adds no second box for the one link.
        for (int run = 0; run < 2; ++run) {
            QString error;
            QVERIFY2(StayIndex::upgrade(db, &error), qPrintable(error));
            QVERIFY(StayIndex::present(db));
            QCOMPARE(boxes(db, "bookingslip_stay"), freshBoxes(db));
            QCOMPARE(db.scalar("SELECT count(*) FROM bookingslip_stay").toInt(), 1);
        }
        // A booking added after the upgrade must reach the index through the rebuilt triggers,
        // taking the count from 1 to 2.
        env.addBooking(0, dt("2026-02-01 09:00:00"), dt("2026-02-04 14:00:00"), {a});
        QCOMPARE(boxes(db, "bookingslip_stay"), freshBoxes(db));
        QCOMPARE(db.scalar("SELECT count(*) FROM bookingslip_stay").toInt(), 2);
    }
};
BW_TEST(StayIndexTests)
#include "StayIndexTests.moc"
