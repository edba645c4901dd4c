/*
 * Checks how bookings still in the wizard are stored as holds. It runs direct SQL against the book
 * to test its rules, then asks the day list, search, export, statistics and calendar whether a
 * hold shows, whether it keeps its slips, and when it lapses. Each test builds its own TestEnv,
 * and init pins the Clock at kNow, so each expiry computed from a made-at time comes out the same
 * on every run. The helpers turn listing calls into id lists, and addHold writes a held row the
 * way the wizard does. The last test opens a version-four file where two bookings share a number,
 * to check the upgrade warns rather than fails.
 */
#include "booking/BookingStepStore.h"
#include "booking/SlipAvailability.h"
#include "data/BookingHolds.h"
#include "data/Database.h"
#include "data/SchemaUpgrade.h"
#include "exports/CsvExporter.h"
#include "platform/Clock.h"
#include "reports/ReportStatistics.h"
#include "support/OldBooks.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/CalendarWindow.h"
#include "views/CalendarWindowModel.h"
#include "views/FindBooking.h"
#include "views/SimpleCalendarDay.h"

#include <QBuffer>
#include <QTest>

namespace {
// Every test starts at this moment; kDay is the following day, so all holds and bookings lie after
// now.
const QDateTime kNow(QDate(2030, 6, 1), QTime(10, 0));
const QDate kDay(2030, 6, 2);

// Ids of the slips listFreeSlips reports free for this booking's dates. It returns {-1} when the
// call fails, so a failure can never equal an expected list.
QList<qint64> freeSlipIds(Database& db, qint64 bookingId) {
    QList<FreeSlip> slips;
    if (!SlipAvailability::listFreeSlips(db, bookingId, &slips))
        return {-1};
    QList<qint64> ids;
    for (const FreeSlip& slip : slips)
        ids << slip.id;
    return ids;
}

// Booking ids on kDay's simple calendar list, unsorted. Lines with a bookingId of 0 or less are
// dropped, so only bookings are counted.
QList<qint64> dayListIds(Database& db) {
    QList<SimpleCalendarLine> lines;
    if (!SimpleCalendarDay::load(db, kDay, SimpleCalendarDay::Sort::None, &lines))
        return {-1};
    QList<qint64> ids;
    for (const SimpleCalendarLine& line : lines)
        if (line.bookingId > 0)
            ids << line.bookingId;
    return ids;
}

// A hold as the wizard makes it, on these slips for kDay, made at `madeAt`.
qint64 addHold(TestEnv& env, qint64 customer, const QList<qint64>& slips, const QDateTime& madeAt = kNow) {
    // The hold runs from 9:00 on kDay to 14:00 the next day. Its HeldUntil is computed from
    // madeAt, so a test that moves the clock decides whether it has lapsed.
    return env.addBooking(customer, QDateTime(kDay, QTime(9, 0)), QDateTime(kDay.addDays(1), QTime(14, 0)), slips,
                          {{"State", "held"}, {"HeldUntil", BookingHolds::heldUntil(madeAt)}});
}
} // namespace

// Bookings in the making are holds: they keep their slips from everyone, show nowhere as bookings,
// expire by themselves, and confirmation numbers never repeat.
class HoldsTests : public QObject {
    Q_OBJECT
private slots:
    void init() { Clock::setNow(kNow); }
    void cleanup() {
        Clock::reset();
        // Resets the hold length in case a test changed it, so the next test starts from the
        // default.
        BookingHolds::setHoldMinutes(0);
    }

    // The rules hold for any writer: statements straight to the book.
    void theBookKeepsTheRules_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("binds"); // names of the fixture's rows
        QTest::addColumn<bool>("accepted");
        // Each row is one statement, its ? placeholders filled in order from the named rows below,
        // and whether the book must accept it.
        QTest::newRow("another booking on the held slip")
            << "INSERT INTO bookingslip (BookingID, SlipID) VALUES (?, ?)" << QStringList{"other", "A1"} << false;
        // The new dates, 10 to 11 June, overlap the unnamed X7 booking on A1. So moving the hold
        // is refused, just like linking a second booking to its slip.
        QTest::newRow("the held booking's dates moved onto another booking's slip")
            << "UPDATE booking SET FromDate = '2030-06-10 09:00:00', ToDate = '2030-06-11 14:00:00' WHERE id = ?"
            << QStringList{"hold"} << false;
        QTest::newRow("a number another booking has")
            << "UPDATE booking SET SlipConfirmationNumber = '7' WHERE id = ?" << QStringList{"hold"} << false;
        // 'x7' differs from the existing 'X7' only in case, so the book compares numbers without
        // regard to case.
        QTest::newRow("a number differing in case only")
            << "UPDATE booking SET SlipConfirmationNumber = 'x7' WHERE id = ?" << QStringList{"other"} << false;
        // Both bookings end up with an empty number and the statement is accepted, so an empty
        // number is not counted as a repeat.
        QTest::newRow("no number, twice") << "UPDATE booking SET SlipConfirmationNumber = '' WHERE id IN (?, ?)"
                                          << QStringList{"other", "hold"} << true;
        QTest::newRow("a state of no meaning")
            << "UPDATE booking SET State = 'soon' WHERE id = ?" << QStringList{"other"} << false;
        // Both values are bound from the text rows. After acceptance the test checks that the book
        // stored the row as confirmed.
        QTest::newRow("a row without a state")
            << "INSERT INTO booking (FromDate, ToDate) VALUES (?, ?)" << QStringList{"from", "to"} << true;
    }
    void theBookKeepsTheRules() {
        QFETCH(QString, sql);
        QFETCH(QStringList, binds);
        QFETCH(bool, accepted);
        TestEnv env;
        QHash<QString, QVariant> rows;
        rows["A1"] = env.addSlip("A1");
        rows["A2"] = env.addSlip("A2");
        // The hold is on A1 for kDay with customer 0. 'other' has no slip and number 7. The
        // unnamed booking holds A1 from 10 to 12 June with number X7.
        rows["hold"] = addHold(env, 0, {rows["A1"].toLongLong()});
        rows["other"] = env.addBooking(0, dt("2030-06-02 12:00:00"), dt("2030-06-04 10:00:00"), {},
                                       {{"SlipConfirmationNumber", "7"}});
        env.addBooking(0, dt("2030-06-10 09:00:00"), dt("2030-06-12 10:00:00"), {rows["A1"].toLongLong()},
                       {{"SlipConfirmationNumber", "X7"}});
        rows["from"] = "2030-07-01 09:00:00";
        rows["to"] = "2030-07-02 14:00:00";
        QVariantList values;
        for (const QString& name : binds)
            values << rows.value(name);
        QString error;
        QCOMPARE(env.db().exec(sql, values, &error), accepted);
        // This applies only to the accepted insert without a state. The row is found again by its
        // bound FromDate and must read confirmed.
        if (accepted && sql.startsWith("INSERT INTO booking"))
            QCOMPARE(env.db().scalar("SELECT State FROM booking WHERE FromDate = ?", {rows["from"]}).toString(),
                     QString("confirmed"));
    }

    // A row an older program or a script wrote with no state at all is a booking like any other.
    void aRowWithoutStateIsABooking() {
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        const qint64 customer = env.addCustomer("Ann", "Lee");
        // State is passed as a null QVariant, giving a row with no state at all.
        const qint64 id = env.addBooking(customer, QDateTime(kDay, QTime(9, 0)), QDateTime(kDay, QTime(17, 0)), {slip},
                                         {{"State", QVariant()}});
        const qint64 other = env.addBooking(0, QDateTime(kDay, QTime(8, 0)), QDateTime(kDay, QTime(20, 0)));
        // It appears on the day list and takes A1 from the overlapping 8:00 to 20:00 booking,
        // exactly as a confirmed booking would.
        QCOMPARE(dayListIds(env.db()), QList<qint64>{id});
        QCOMPARE(freeSlipIds(env.db(), other), QList<qint64>{});
    }

    // A live hold shows nowhere as a booking (the calendar paints its cells as held); once
    // confirmed it shows everywhere.
    void aHoldHoldsButNeverShows() {
        TestEnv env;
        const qint64 a1 = env.addSlip("A1");
        const qint64 a2 = env.addSlip("A2");
        const qint64 customer = env.addCustomer("Ann", "Lee");
        const qint64 hold = addHold(env, customer, {a1});

        // Names each view that lists the booking. The day list and search match by id. The export
        // and statistics are judged by content, since the hold is the only booking there.
        auto shown = [&](qint64 id) {
            QStringList where;
            if (dayListIds(env.db()).contains(id))
                where << "day list";
            QList<FindBooking::Match> matches;
            FindBooking::Search(env.db(), kDay, {}, &matches);
            for (const FindBooking::Match& m : std::as_const(matches))
                if (m.id == id)
                    where << "find booking";
            QByteArray csv;
            QBuffer out(&csv);
            out.open(QIODevice::WriteOnly);
            CsvExporter::writeTodaysReservations(env.db(), kDay, out);
            // Only the hold's customer has this first name, so finding it in the export means the
            // hold was written.
            if (csv.contains("Ann"))
                where << "today's export";
            ReportStatistics stats;
            ReportStatistics::read(env.db(), kDay, &stats);
            // Statistics give their totals as text; "0" means no reservation was counted for kDay.
            if (stats.totalReservations != "0")
                where << "statistics";
            return where;
        };
        QCOMPARE(shown(hold), QStringList());

        // The advanced calendar paints its cells as held.
        CalendarWindow::Facts facts;
        QVERIFY(CalendarWindow::ReadFacts(env.db(), &facts));
        QVector<qint64> cells;
        QSet<qint64> held;
        // One day across two slips. cells gets one booking id per slip, 0 where free, and held
        // collects the ids that are holds.
        QVERIFY(CalendarWindow::BookedCells(env.db(), facts, kDay, 1, {a1, a2}, &cells, nullptr, &held));
        QCOMPARE(cells, (QVector<qint64>{hold, 0}));
        QCOMPARE(held, QSet<qint64>{hold});
        CalendarWindowModel model;
        model.setWindow(&env.db(), kDay, 1, {{a1, "Pier Q7"}, {a2, "A2"}}, cells, held);
        // A held cell gives 0 here even though cells carries the hold's id, so no summary can be
        // opened from it.
        QCOMPARE(model.bookingAt(0, 0), 0); // no summary to open on a hold
        QVERIFY(model.heldAt(0, 0) && !model.heldAt(0, 1));
        QCOMPARE(model.data(model.index(0, 0), Qt::AccessibleTextRole).toString(),
                 QString("Pier Q7, 2 June 2030, held"));
        QVERIFY(model.data(model.index(0, 0), Qt::ToolTipRole).toString().startsWith("Held"));

        QString number;
        QVERIFY(BookingStepStore::confirmBooking(env.db(), hold, &number));
        // Once confirmed, all four views list it. The calendar also stops marking it held, and
        // HeldUntil is cleared.
        QCOMPARE(shown(hold), (QStringList{"day list", "find booking", "today's export", "statistics"}));
        held.clear();
        QVERIFY(CalendarWindow::BookedCells(env.db(), facts, kDay, 1, {a1, a2}, &cells, nullptr, &held));
        QVERIFY(held.isEmpty());
        QCOMPARE(env.db().scalar("SELECT HeldUntil IS NULL FROM booking WHERE id = ?", {hold}).toInt(), 1);
    }

    // A live hold keeps its slips from everyone. Nobody renews the hold of a desk that stopped:
    // after the expiry every read counts its slips free, and the next write that books slips
    // removes it, links and all.
    void anExpiredHoldFreesItsSlips() {
        TestEnv env;
        const qint64 a1 = env.addSlip("A1");
        const qint64 hold = addHold(env, 0, {a1});
        // This booking spans 8:00 to 20:00 on kDay, so it overlaps the hold's stay from 9:00.
        const qint64 other = env.addBooking(0, QDateTime(kDay, QTime(8, 0)), QDateTime(kDay, QTime(20, 0)));
        const QDateTime from(kDay, QTime(8, 0)), to(kDay, QTime(20, 0));
        QCOMPARE(freeSlipIds(env.db(), other), QList<qint64>{});
        QVERIFY(!SlipAvailability::IsSlipAvailable(env.db(), other, a1, from, to));

        // One second past the default hold length after the hold was made, so the hold has lapsed.
        Clock::setNow(kNow.addSecs(BookingHolds::kDefaultHoldMinutes * 60 + 1));
        QCOMPARE(freeSlipIds(env.db(), other), QList<qint64>{a1});
        QVERIFY(SlipAvailability::IsSlipAvailable(env.db(), other, a1, from, to));
        CalendarWindow::Facts facts;
        QVERIFY(CalendarWindow::ReadFacts(env.db(), &facts));
        QVector<qint64> cells;
        QVERIFY(CalendarWindow::BookedCells(env.db(), facts, kDay, 1, {a1}, &cells));
        QCOMPARE(cells, QVector<qint64>{0});
        // Still two rows: only a write removes the lapsed hold.
        QCOMPARE(env.count("booking"), 2); // reads remove nothing

        QString error;
        // Saving A1 for the other booking both takes the slip and deletes the lapsed hold together
        // with its bookingslip links.
        QVERIFY2(BookingStepStore::saveSlips(env.db(), other, {a1}, &error), qPrintable(error));
        QCOMPARE(env.db().scalar("SELECT count(*) FROM booking WHERE id = ?", {hold}).toInt(), 0);
        QCOMPARE(env.db().scalar("SELECT count(*) FROM bookingslip WHERE BookingID = ?", {hold}).toInt(), 0);
    }

    // Renewed before it ran out, a hold keeps its slips past the first expiry.
    void aRenewedHoldStays() {
        TestEnv env;
        const qint64 a1 = env.addSlip("A1");
        const qint64 hold = addHold(env, 0, {a1});
        const qint64 other = env.addBooking(0, QDateTime(kDay, QTime(8, 0)), QDateTime(kDay, QTime(20, 0)));
        // The hold is renewed at 20 minutes. At 40 minutes A1 still counts as taken, both for
        // reads and for saveSlips.
        Clock::setNow(kNow.addSecs(20 * 60));
        QVERIFY(BookingStepStore::renewHold(env.db(), hold));
        Clock::setNow(kNow.addSecs(40 * 60));
        QCOMPARE(freeSlipIds(env.db(), other), QList<qint64>{});
        QString error;
        QVERIFY(!BookingStepStore::saveSlips(env.db(), other, {a1}, &error));
        // The refusal message begins by naming the slip that is taken.
        QVERIFY2(error.startsWith("Another reservation has just booked slip A1"), qPrintable(error));
    }

    // The wizard's numbers: none while held, the book's next at confirmation; the customer step shows
    // that next number meanwhile, and a number typed by hand must be the booking's own.
    void confirmationNumbers() {
        TestEnv env;
        // Three earlier bookings with no number given, so the book counts three.
        for (int i = 0; i < 3; ++i)
            env.addBooking(0, dt("2030-01-01 09:00:00"), dt("2030-01-02 14:00:00"));
        qint64 first = 0, second = 0;
        QVERIFY(BookingStepStore::createBooking(env.db(), kDay, QTime(9, 0), QTime(14, 0), &first));
        QVERIFY(BookingStepStore::createBooking(env.db(), kDay, QTime(9, 0), QTime(14, 0), &second));
        QCOMPARE(env.db().scalar("SELECT State FROM booking WHERE id = ?", {first}).toString(), QString("held"));
        QCOMPARE(env.db().scalar("SELECT SlipConfirmationNumber FROM booking WHERE id = ?", {first}).toString(),
                 QString());

        // Both customer steps show 3: as many bookings as there were before, as always.
        CustomerStep one, two;
        QVERIFY(BookingStepStore::loadCustomerStep(env.db(), first, &one));
        QVERIFY(BookingStepStore::loadCustomerStep(env.db(), second, &two));
        // Both show 3 even though two holds now exist, because holds do not raise the count shown.
        QCOMPARE(one.slipConfirmationNumber, QString("3"));
        QCOMPARE(two.slipConfirmationNumber, QString("3"));
        QVERIFY(BookingStepStore::saveCustomerStep(env.db(), first, one));
        QVERIFY(BookingStepStore::saveCustomerStep(env.db(), second, two));
        QString a, b;
        // The second hold is confirmed first and takes 3. The first hold, saved with 3 as well,
        // then receives 4, so a shown number already in use is not kept.
        QVERIFY(BookingStepStore::confirmBooking(env.db(), second, &a));
        QVERIFY(BookingStepStore::confirmBooking(env.db(), first, &b));
        QCOMPARE(QStringList({a, b}), QStringList({"3", "4"}));

        // Typed by hand: refused when another booking has it, kept when it is new.
        qint64 third = 0;
        QVERIFY(BookingStepStore::createBooking(env.db(), kDay, QTime(9, 0), QTime(14, 0), &third));
        CustomerStep typed;
        QVERIFY(BookingStepStore::loadCustomerStep(env.db(), third, &typed));
        // The three earlier bookings plus the two just confirmed make five, so 5 is shown.
        QCOMPARE(typed.slipConfirmationNumber, QString("5"));
        typed.slipConfirmationNumber = "4";
        QString error;
        QVERIFY(!BookingStepStore::saveCustomerStep(env.db(), third, typed, &error));
        // 4 now belongs to the first booking, and the message names it by id.
        QCOMPARE(error, QStringLiteral("The slip confirmation number 4 is already used by booking %1.").arg(first));
        // A new, non-numeric number is kept as typed through confirmation.
        typed.slipConfirmationNumber = "M-100";
        QVERIFY(BookingStepStore::saveCustomerStep(env.db(), third, typed, &error));
        QVERIFY(BookingStepStore::confirmBooking(env.db(), third, &a));
        QCOMPARE(a, QString("M-100"));

        // A number typed far ahead is stepped over: the next is past it.
        env.addBooking(0, dt("2030-01-01 09:00:00"), dt("2030-01-02 14:00:00"), {}, {{"SlipConfirmationNumber", "40"}});
        // third is reused for a fresh hold. Confirming it gives 41, one past the highest numeric
        // number 40, rather than a count of bookings.
        QVERIFY(BookingStepStore::createBooking(env.db(), kDay, QTime(9, 0), QTime(14, 0), &third));
        QVERIFY(BookingStepStore::confirmBooking(env.db(), third, &a));
        QCOMPARE(a, QString("41"));
        // Confirming again changes nothing.
        QVERIFY(BookingStepStore::confirmBooking(env.db(), third, &b));
        // A second confirmation returns the stored 41 instead of drawing a new number.
        QCOMPARE(b, QString("41"));
    }

    // A file written before the numbers were unique: it is brought up to date keeping every number,
    // opens although two bookings share one, and names them; once mended, the rule comes back.
    void olderFileWithRepeatedNumbers() {
        // Skipped where SKIP_ON_SERVER applies, since the test depends on the upgrade a file runs
        // when it is opened.
        SKIP_ON_SERVER("a file's own upgrade at open");
        QTemporaryDir dir;
        const QString path = dir.filePath("db.mdb");
        {
            auto db = Database::create(path);
            QVERIFY(db);
            QString error;
            // Builds the version-four layout. The insert below gives bookings 3 and 5 the same
            // number 12 and sets no State.
            QVERIFY2(OldBooks::makeVersionFour(*db, &error), qPrintable(error));
            for (const char* statement : {"INSERT INTO booking (id, FromDate, ToDate, SlipConfirmationNumber) VALUES"
                                          " (3, '2024-05-01 09:00:00', '2024-05-02 14:00:00', '12'),"
                                          " (5, '2024-06-01 09:00:00', '2024-06-02 14:00:00', '12'),"
                                          " (6, '2024-07-01 09:00:00', '2024-07-02 14:00:00', '13')"})
                QVERIFY2(db->exec(statement), statement);
        }
        // Looks for an index named booking_confirmation: expected absent while numbers repeat and
        // present once they are unique.
        const QString indexed = "SELECT count(*) FROM sqlite_master WHERE name = 'booking_confirmation'";
        {
            QStringList warnings;
            QString error;
            auto db = Database::open(path, &error, &warnings);
            QVERIFY2(db, qPrintable(error));
            // The open succeeds and reports the repeat as a warning that names both bookings and
            // the shared number.
            QCOMPARE(warnings, QStringList{"Bookings 3 and 5 have the same slip confirmation number 12."});
            QCOMPARE(
                db->scalar("SELECT group_concat(State || ':' || SlipConfirmationNumber, ',') FROM booking").toString(),
                QString("confirmed:12,confirmed:12,confirmed:13"));
            QCOMPARE(db->scalar(indexed).toInt(), 0);
            // Changing booking 5's number to 12b ends the repeat. The next open then warns of
            // nothing and the index exists.
            QVERIFY(db->exec("UPDATE booking SET SlipConfirmationNumber = '12b' WHERE id = 5"));
        }
        QStringList warnings;
        auto db = Database::open(path, nullptr, &warnings);
        QVERIFY(db);
        QCOMPARE(warnings, QStringList());
        QCOMPARE(db->scalar(indexed).toInt(), 1);
    }
};
BW_TEST(HoldsTests)
#include "HoldsTests.moc"
