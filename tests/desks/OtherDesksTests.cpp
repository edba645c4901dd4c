/*
 * Drives this desk's main window and dialogs while a second connection, OtherDesk, writes to the
 * same server database. It checks that those changes reach this desk through change notices. Each
 * test builds a TestEnv, often pins the clock, seeds slips, customers and bookings, and opens the
 * views under test. The other desk then commits, and the test waits up to kSeen for a view, a
 * ChangeFeed spy or an AppContext::databaseChanged spy to show it. Some tests watch the notices
 * themselves: which rows they name, how bursts are gathered, and that this desk's own writes come
 * back as nothing. The whole class is skipped unless the engine is a server.
 */
#include "booking/ui/BookingWizard.h"
#include "booking/ui/SlipGrid.h"
#include "booking/ui/SlipGridModel.h"
#include "config/ui/frmTerminology.h"
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "customers/ui/CustomerGrid.h"
#include "customers/ui/CustomerPanel.h"
#include "customers/ui/frmFindCustomer.h"
#include "data/BookChanges.h"
#include "data/ChangeFeed.h"
#include "data/Schema.h"
#include "data/SqlDateTime.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "reports/ui/ReportsPanel.h"
#include "shell/ui/frmMain.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/SimpleCalendarModel.h"
#include "views/ui/AdvancedCalendarPanel.h"
#include "views/ui/Calendar.h"
#include "views/ui/SimpleCalendarPanel.h"
#include "views/ui/frmFindBooking.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeEdit>

#include <functional>

namespace {
// Used as the QTRY timeout in milliseconds; each check polls until the change shows or this runs
// out.
constexpr int kSeen = 5000; // how long another desk's change may take to show

// A second desk on the same server database, writing as the operator there would.
struct OtherDesk {
    // A connection of its own, so its commits come from outside this desk's Database, as another
    // operator's would.
    std::unique_ptr<Database> db;
    explicit OtherDesk(TestEnv& env) : db(Database::open(env.location())) {
        // A missing connection aborts the run with qFatal rather than failing one test.
        if (!db)
            qFatal("the other desk could not open the database");
    }
    qint64 add(const QString& table, const ColumnValues& columns) {
        qint64 id = 0;
        QString error;
        // insert hands back the new row's id through id; a failed write aborts the run with the
        // database's error text.
        if (!db->insert(table, columns, &id, &error))
            qFatal("the other desk could not write: %s", qPrintable(error));
        return id;
    }
    qint64 book(qint64 customer, const char* from, const char* to, const QList<qint64>& slips) {
        // The booking and its links are written in one transaction, so commit() below makes them
        // visible together.
        Transaction tx(*db);
        const qint64 id = add("booking", {{"customerid", customer},
                                          {"FromDate", SqlDateTime::toSql(dt(from))},
                                          {"ToDate", SqlDateTime::toSql(dt(to))}});
        // Each link names the new booking and one slip; an empty list commits a booking with no
        // links.
        for (qint64 slip : slips)
            add("bookingslip", {{"BookingID", id}, {"SlipID", slip}});
        tx.commit();
        return id;
    }
};

QStringList slipNames(const SlipGridModel& model, bool selectedOnly) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        if (!selectedOnly || model.isSelected(row))
            names << model.slips().at(row).name;
    return names;
}

bool calendarShows(const Calendar& calendar, qint64 booking) {
    // Scans columns 1 through VisibleSlipCols inclusive and rows from 1 up to rows() - 1, leaving
    // column 0 and row 0 out. It stops at the first cell that holds the booking id.
    for (int column = 1; column <= calendar.VisibleSlipCols(); ++column)
        for (int row = 1; row < calendar.rows(); ++row)
            if (calendar.CellBookingIds(column, row) == booking)
                return true;
    return false;
}

void click(QWidget& parent, const char* name) {
    // Finds the button by object name anywhere below parent.
    auto* button = parent.findChild<QPushButton*>(name);
    QVERIFY(button);
    button->click();
}
} // namespace

// Several desks on one server database: what another desk commits shows on this desk's open
// views by itself, and this desk's own commits cause no second reading.
class OtherDesksTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // QSKIP in initTestCase skips every test in the class, as only a server database tells
        // other desks of changes.
        if (!TestEngine::onServer())
            QSKIP("Only a server database tells other desks of changes.");
    }

    // The views in front follow the other desk's change without the operator doing anything, and
    // the operator's selection stays on the same reservation or customer.
    void viewsFollowTheOtherDesk_data() {
        // Each row names the view left in front before the other desk writes. "day behind" leaves
        // the day list loaded but hidden behind the customer list.
        QTest::addColumn<QString>("view");
        QTest::newRow("day list") << "day";
        QTest::newRow("day list behind the customers") << "day behind";
        QTest::newRow("customer list") << "customers";
        QTest::newRow("advanced calendar") << "calendar";
        QTest::newRow("reports") << "reports";
    }
    void viewsFollowTheOtherDesk() {
        QFETCH(QString, view);
        TestEnv env;
        // Pinning the clock to 10 April 2003 makes both seeded arrivals fall on the day list's
        // day.
        Clock::setNow(dt("2003-04-10 10:00:00"));
        const qint64 a = env.addSlip("A"), b = env.addSlip("B"), c = env.addSlip("C");
        const qint64 ann = env.addCustomer("Ann", "Lee"), bob = env.addCustomer("Bob", "Moss");
        env.addBooking(ann, dt("2003-04-10 09:00:00"), dt("2003-04-11 14:00:00"), {a});
        env.addBooking(bob, dt("2003-04-10 09:00:00"), dt("2003-04-13 14:00:00"), {b});
        frmMain& main = env.startMain();
        SimpleCalendarPanel& day = *main.picArrivals();
        CustomerGrid& customers = *main.picCustomers()->grid();
        QCOMPARE(day.model()->rowCount(), 2);
        // The operator's place: the second line of the day.
        day.findChild<QTableView*>("gArrivals")->selectRow(1);
        // The booking on that line is the one the refresh must keep selected.
        const qint64 chosen = day.selectedBookingId();
        QVERIFY(chosen > 0);
        if (view == "customers") {
            main.ViewCustomers();
            customers.makeCurrent(2); // Bob
            QCOMPARE(customers.currentRowValue(), bob);
        } else if (view == "calendar") {
            main.ViewAdvancedCalendar();
        } else if (view == "day behind") {
            main.ViewCustomers();
        } else if (view == "reports") {
            main.ViewReports();
        }
        // Fetched before the other desk writes, so the reports case can read the total both before
        // and after.
        auto* totalReservations = main.findChild<QLabel*>("lblTotRes");
        QVERIFY(totalReservations);

        OtherDesk other(env);
        if (view == "customers") {
            // The customers case ends after this write, since it adds a customer and no booking.
            other.add("customer", {{"FirstName", "Abe"}, {"LastName", "Aalto"}});
            QTRY_COMPARE_WITH_TIMEOUT(customers.rowsInGrid(), 4, kSeen);
            QCOMPARE(customers.currentRowValue(), bob);
            QCOMPARE(main.currentView(), main.picCustomers());
            return;
        }
        // Ann's new stay arrives at noon on the pinned day on slip C. It adds one line to the day
        // list, one reservation to the total and one booking to the calendar.
        const qint64 third = other.book(ann, "2003-04-10 12:00:00", "2003-04-12 14:00:00", {c});
        if (view == "calendar") {
            Calendar& calendar = *main.picCalendar()->MainCalendar();
            QTRY_VERIFY_WITH_TIMEOUT(calendarShows(calendar, third), kSeen);
            // The booking chosen earlier must still be shown after the calendar reads again.
            QVERIFY(calendarShows(calendar, chosen));
            QCOMPARE(main.currentView(), main.picCalendar());
            return;
        }
        if (view == "reports") {
            // Read at once, the total is still 2; the new value only arrives later through the
            // notice.
            QCOMPARE(totalReservations->text(), QString("2"));
            QTRY_COMPARE_WITH_TIMEOUT(totalReservations->text(), QString("3"), kSeen);
            QCOMPARE(main.currentView(), main.picReports());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(day.model()->rowCount(), 3, kSeen);
        // The selection must still be on the chosen booking after the list grows to three lines.
        QCOMPARE(day.selectedBookingId(), chosen);
        // Whichever view was in front stays there; the refresh switches nothing.
        QCOMPARE(main.currentView(), view == "day" ? static_cast<QWidget*>(main.picArrivals()) : main.picCustomers());
    }

    // The Find windows list their last search again, for the criteria it ran with (not what has
    // been typed since), keeping the selected line.
    void findWindowsFollowTheOtherDesk() {
        TestEnv env;
        Clock::setNow(dt("2003-04-10 10:00:00"));
        const qint64 a = env.addSlip("A"), b = env.addSlip("B");
        const qint64 ann = env.addCustomer("Ann", "Lee");
        const qint64 booked = env.addBooking(ann, dt("2003-04-10 09:00:00"), dt("2003-04-11 14:00:00"), {a});
        env.startMain();
        OtherDesk other(env);

        frmFindCustomer findCustomer(env.context());
        // The search runs for last name Lee, and the text is then changed to Nobody without
        // running it. The refresh must therefore reuse the criteria of the search that ran.
        findCustomer.findChild<QLineEdit*>("txtLastname")->setText("Lee");
        click(findCustomer, "cmdOk");
        CustomerGrid& found = *findCustomer.findChild<CustomerGrid*>();
        QCOMPARE(found.rowsInGrid(), 2);
        findCustomer.findChild<QLineEdit*>("txtLastname")->setText("Nobody");
        other.add("customer", {{"FirstName", "Abe"}, {"LastName", "Lee"}});
        // Abe Lee matches the search that ran, not the typed Nobody, so the grid gains one row.
        QTRY_COMPARE_WITH_TIMEOUT(found.rowsInGrid(), 3, kSeen);
        QCOMPARE(findCustomer.findChild<QLabel*>("lblTotalCustomers")->text(), QString("2"));

        frmFindBooking findBooking(env.context());
        // The booking search runs for arrivals on 10 April; the date is then moved to 1 May
        // without searching again.
        findBooking.findChild<QCheckBox*>("chkArrive")->setChecked(true);
        findBooking.findChild<QDateEdit*>("dtArrive")->setDate(QDate(2003, 4, 10));
        click(findBooking, "cmdOk");
        auto* lines = findBooking.findChild<QTableWidget*>("gres");
        QCOMPARE(lines->rowCount(), 1);
        findBooking.findChild<QDateEdit*>("dtArrive")->setDate(QDate(2003, 5, 1));
        // This booking also arrives on 10 April, so repeating the search that ran finds two lines.
        other.book(ann, "2003-04-10 08:00:00", "2003-04-12 14:00:00", {b});
        QTRY_COMPARE_WITH_TIMEOUT(lines->rowCount(), 2, kSeen);
        const QModelIndexList selected = lines->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        // Column 0 holds the booking id under Qt::UserRole; the one selected line must still be
        // the booking found first.
        QCOMPARE(lines->item(selected.first().row(), 0)->data(Qt::UserRole).toLongLong(), booked);
    }

    // A burst of commits elsewhere is at most two refreshes (its first notice at once, the rest
    // gathered); this desk's own commits none, so a refresh never sets off another.
    void burstsGatheredOwnChangesIgnored() {
        TestEnv env;
        Clock::setNow(dt("2003-04-10 10:00:00"));
        env.startMain();
        // Each emission carries a BookChanges, so the spy counts deliveries to the views.
        QSignalSpy told(&env.context(), &AppContext::databaseChanged);
        OtherDesk other(env);
        const qint64 slip = other.add("slip", {{"name", "A"}, {"length", 10}, {"width", 4}});
        const qint64 abe = other.add("customer", {{"FirstName", "Abe"}, {"LastName", "Aalto"}});
        other.book(abe, "2003-04-10 09:00:00", "2003-04-12 14:00:00", {slip});
        // Merges every delivery into one BookChanges, so the check does not depend on how the
        // notices were split between deliveries.
        const auto heard = [&] {
            BookChanges all;
            for (const QList<QVariant>& notice : std::as_const(told))
                all.add(notice.first().value<BookChanges>());
            return all.tables();
        };
        QTRY_COMPARE_WITH_TIMEOUT(heard(), (QStringList{"booking", "bookingslip", "customer", "slip"}), kSeen);
        // The four tables may arrive in one delivery or two: the first notice at once and the rest
        // gathered, never more.
        QVERIFY(told.count() <= 2);
        told.clear();

        // These two writes go through this desk's own connection.
        env.addCustomer("Ann", "Lee");
        env.addBooking(abe, dt("2003-04-20 09:00:00"), dt("2003-04-21 14:00:00"), {slip});
        // Three gathering windows give any stray notice time to be delivered, so zero here means
        // none came for this desk's own commits.
        QTest::qWait(3 * AppContext::kChangeGatherMs);
        QCOMPARE(told.count(), 0);
    }

    // Notices reach a desk that runs no statement at all, and a notice that came in with the rows
    // of one of this desk's own reads (whichever way it read them) is still told.
    void noticesWhileIdleAndWhileReading_data() {
        QTest::addColumn<QString>("reading");
        // "" runs no statement at all, "rows" reads through readIds and "query" through scalar.
        QTest::newRow("idle") << "";
        QTest::newRow("fast read") << "rows";
        QTest::newRow("query") << "query";
    }
    void noticesWhileIdleAndWhileReading() {
        QFETCH(QString, reading);
        TestEnv env;
        Clock::setNow(dt("2003-04-10 10:00:00"));
        std::unique_ptr<Database> desk = Database::open(env.location());
        QVERIFY(desk);
        // The feed listens on this desk's own connection, not through AppContext, so the spy sees
        // its changed signal directly.
        ChangeFeed feed(*desk);
        QVERIFY(feed.isListening());
        QSignalSpy told(&feed, &ChangeFeed::changed);
        OtherDesk other(env);
        other.add("customer", {{"FirstName", "Abe"}, {"LastName", "Aalto"}});
        // The notice reaches this desk's socket before its own read, without the event loop.
        QThread::msleep(300);
        if (reading == "rows") {
            QList<qint64> ids;
            QVERIFY(desk->readIds("SELECT id FROM customer", {}, &ids));
        } else if (reading == "query") {
            // The only customer is the one the other desk just added, so the count is 1.
            QCOMPARE(desk->scalar("SELECT count(*) FROM customer").toInt(), 1);
        }
        // Exactly one notice either way: one that arrived with the read's rows must not be
        // swallowed by that read.
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, kSeen);
        QCOMPARE(told.first().first().value<BookChanges>().tables(), QStringList{"customer"});
    }

    // The server names the rows each statement touched, the links by their bookings, and only
    // the table when the ids would not fit one notice.
    void noticesNameTheRows() {
        TestEnv env;
        std::unique_ptr<Database> desk = Database::open(env.location());
        QVERIFY(desk);
        ChangeFeed feed(*desk);
        QSignalSpy told(&feed, &ChangeFeed::changed);
        OtherDesk other(env);
        BookChanges heard;
        // Waits for the given number of notices, merges them into heard and clears the spy, so
        // each step is judged on its own notices only.
        auto waitFor = [&](int notices) {
            QTRY_COMPARE_WITH_TIMEOUT(told.count(), notices, kSeen);
            heard = {};
            for (const QList<QVariant>& notice : std::as_const(told))
                heard.add(notice.first().value<BookChanges>());
            told.clear();
        };

        const qint64 slip = other.add("slip", {{"name", "A"}, {"length", 10}, {"width", 4}});
        const qint64 abe = other.add("customer", {{"FirstName", "Abe"}, {"LastName", "Aalto"}});
        // Two inserts are two statements and so two notices, each naming its one new id.
        waitFor(2);
        QCOMPARE(heard.ids("slip"), QSet<qint64>{slip});
        QCOMPARE(heard.ids("customer"), QSet<qint64>{abe});

        const qint64 booked = other.book(abe, "2003-04-10 09:00:00", "2003-04-12 14:00:00", {slip});
        // book() runs one insert into booking and one into bookingslip. The link's notice names
        // its booking, so both sets hold booked.
        waitFor(2);
        QCOMPARE(heard.ids("booking"), QSet<qint64>{booked});
        QCOMPARE(heard.ids("bookingslip"), QSet<qint64>{booked});

        // Moving the stay rewrites the links by trigger: both say the same booking.
        QVERIFY(other.db->exec("UPDATE booking SET ToDate = ? WHERE id = ?", {"2003-04-13 14:00:00", booked}));
        // The update is one notice, and the links it rewrites by trigger are the second.
        waitFor(2);
        QCOMPARE(heard.bookingIds(), QSet<qint64>{booked});
        QVERIFY(!heard.allBookings());

        // A statement that changes nothing says nothing; the next one is the only notice.
        QVERIFY(other.db->exec("UPDATE customer SET City = 'Hull' WHERE id = ?", {abe + 1000}));
        QVERIFY(other.db->exec("DELETE FROM bookingslip WHERE BookingID = ?", {booked}));
        waitFor(1);
        QCOMPARE(heard.tables(), QStringList{"bookingslip"});
        QCOMPARE(heard.ids("bookingslip"), QSet<qint64>{booked});

        // 1500 new ids in one statement are more than one notice carries, so the notice names only
        // the table.
        QVERIFY(other.db->exec("INSERT INTO customer (FirstName, LastName) SELECT 'Many', 'Names' || g "
                               "FROM generate_series(1, 1500) AS g"));
        waitFor(1);
        QVERIFY(heard.wholeTable("customer"));
        // A whole-table notice counts as touching any id, even one the statement never wrote.
        QVERIFY(heard.touchesAny("customer", {abe}));
    }

    // A server book written when the notices named the table alone gets the new triggers in
    // place of the old: one notice per change, with its ids.
    void olderBooksTakeTheNewNotices() {
        TestEnv env;
        OtherDesk other(env);
        // For each of the four tables, the three per-kind triggers are dropped and one
        // statement-level trigger of the older kind is put in their place.
        for (const QString& table : QStringList{"booking", "bookingslip", "customer", "slip"}) {
            for (const char* kind : {"insert", "update", "delete"})
                QVERIFY(other.db->exec(QString("DROP TRIGGER %1_announce_%2 ON %1").arg(table, kind)));
            QVERIFY(other.db->exec(QString("CREATE TRIGGER %1_announce AFTER INSERT OR UPDATE OR DELETE ON %1 "
                                           "FOR EACH STATEMENT EXECUTE FUNCTION bw_announce()")
                                       .arg(table)));
        }
        // Running the current announce statements over that book must replace the old triggers,
        // not add the new ones beside them.
        for (const QString& statement : Schema::serverAnnounceStatements())
            QVERIFY2(other.db->exec(statement), qPrintable(statement));

        std::unique_ptr<Database> desk = Database::open(env.location());
        QVERIFY(desk);
        ChangeFeed feed(*desk);
        QSignalSpy told(&feed, &ChangeFeed::changed);
        const qint64 abe = other.add("customer", {{"FirstName", "Abe"}, {"LastName", "Aalto"}});
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, kSeen);
        QCOMPARE(told.first().first().value<BookChanges>().ids("customer"), QSet<qint64>{abe});
        // The LIKE matches every trigger name containing announce, old and new alike, so a
        // leftover old trigger would change this count.
        QVERIFY(other.db->scalar("SELECT count(*) FROM pg_trigger WHERE tgname LIKE '%announce%'").toInt() == 18);
    }

    // A view reads again only for a change that touches what it shows: the day list (which
    // follows the book behind the other views too) and the advanced calendar in front.
    void viewsReadOnlyWhatTheyShow() {
        TestEnv env;
        Clock::setNow(dt("2003-04-10 10:00:00"));
        const qint64 a = env.addSlip("A"), b = env.addSlip("B");
        const qint64 ann = env.addCustomer("Ann", "Lee"), bob = env.addCustomer("Bob", "Moss");
        const qint64 carl = env.addCustomer("Carl", "Nye");
        const qint64 today = env.addBooking(ann, dt("2003-04-10 09:00:00"), dt("2003-04-11 14:00:00"), {a});
        const qint64 later = env.addBooking(bob, dt("2003-06-01 09:00:00"), dt("2003-06-03 14:00:00"), {b});
        frmMain& main = env.startMain();
        // The calendar is in front; the day list and the customer list stay loaded behind it.
        main.ViewAdvancedCalendar();
        SimpleCalendarPanel& day = *main.picArrivals();
        AdvancedCalendarPanel& calendar = *main.picCalendar();
        CustomerPanel& customers = *main.picCustomers();
        QVERIFY(calendar.MainCalendar()->rows() > 6);
        QSignalSpy told(&env.context(), &AppContext::databaseChanged);
        OtherDesk other(env);
        auto exec = [&](const QString& sql, const QVariantList& values) {
            QString error;
            QVERIFY2(other.db->exec(sql, values, &error), qPrintable(error));
        };

        // Each case is one change made by the other desk, with whether the day list and the
        // calendar are expected to read again for it.
        const struct {
            const char* change;
            std::function<void()> run;
            bool dayReads;
            bool calendarReads;
        } cases[] = {
            {"a booking far off", [&] { other.book(bob, "2003-05-20 09:00:00", "2003-05-22 14:00:00", {a}); }, false,
             false},
            {"the notes of a booking far off", [&] { exec("UPDATE booking SET Notes = 'late' WHERE id = ?", {later}); },
             false, false},
            {"a customer without bookings", [&] { exec("UPDATE customer SET City = 'Hull' WHERE id = ?", {carl}); },
             false, false},
            {"the notes of the day's booking",
             [&] { exec("UPDATE booking SET Notes = 'early' WHERE id = ?", {today}); }, true, true},
            {"a booking in the calendar's days only",
             [&] { other.book(bob, "2003-04-13 09:00:00", "2003-04-14 14:00:00", {b}); }, false, true},
            {"a booking moved onto the day",
             [&] {
                 // Moving Bob's June booking to arrive on the pinned day puts it in both the day
                 // list and the calendar.
                 exec("UPDATE booking SET FromDate = ?, ToDate = ? WHERE id = ?",
                      {"2003-04-10 12:00:00", "2003-04-12 14:00:00", later});
             },
             true, true},
            {"the name of a customer listed", [&] { exec("UPDATE customer SET LastName = 'Lea' WHERE id = ?", {ann}); },
             true, true},
            {"a new customer",
             [&] {
                 // A customer without bookings appears in neither view, and the customer list
                 // behind the calendar waits until it is opened.
                 other.add("customer", {{"FirstName", "Dee"}, {"LastName", "Orr"}});
             },
             false, false},
        };
        int dayReads = 0, calendarReads = 0;
        for (const auto& step : cases) {
            const int heard = int(told.count());
            step.run();
            // Waiting for exactly one more delivery ties each case to its own delivery before the
            // counts are checked.
            QTRY_COMPARE_WITH_TIMEOUT(told.count(), heard + 1, kSeen);
            // The expected counts build up case by case: after all eight, the day list has read 3
            // times and the calendar 4.
            dayReads += step.dayReads;
            calendarReads += step.calendarReads;
            QVERIFY2(day.changeRefreshes() == dayReads, step.change);
            QVERIFY2(calendar.changeRefreshes() == calendarReads, step.change);
            // Behind the calendar, the customer list reads when it opens.
            QVERIFY2(customers.changeRefreshes() == 0, step.change);
        }
        // The day list holds today's booking and the moved one; the 13 April booking falls outside
        // the day.
        QCOMPARE(day.model()->rowCount(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(calendarShows(*calendar.MainCalendar(), later), kSeen);
    }

    // The wizard keeps what the operator typed; on the slips step the free list follows the other
    // desk, the operator's ticks stay on the slips still free, and a ticked slip taken is named.
    void wizardKeepsTypingAndRechecksSlips() {
        TestEnv env;
        Clock::setNow(dt("2003-04-10 10:00:00"));
        env.addSlip("A");
        const qint64 b = env.addSlip("B");
        env.addSlip("C");
        const qint64 ann = env.addCustomer("Ann", "Lee");
        frmMain& main = env.startMain();
        BookingWizard& wizard = *main.picBooking();
        QSignalSpy told(&env.context(), &AppContext::databaseChanged);
        OtherDesk other(env);
        // Opens the booking wizard in front, on its dates step.
        main.AddBooking();
        auto* fromDate = wizard.findChild<QDateEdit*>("dtFromDate");
        auto* toDate = wizard.findChild<QDateEdit*>("dtToDate");
        fromDate->setDate(QDate(2003, 4, 20));
        toDate->setDate(QDate(2003, 4, 23));

        // Typed but not yet saved: nothing is read over it.
        other.add("customer", {{"FirstName", "Abe"}, {"LastName", "Aalto"}});
        // The delivery has come, yet the typed dates and the view in front are unchanged.
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, kSeen);
        QCOMPARE(fromDate->date(), QDate(2003, 4, 20));
        QCOMPARE(toDate->date(), QDate(2003, 4, 23));
        QCOMPARE(main.currentView(), &wizard);

        click(wizard, "cmdNext");
        QCOMPARE(wizard.currentStep(), 1);
        SlipGridModel& slips = *wizard.lstSlips()->slipModel();
        QCOMPARE(slipNames(slips, false), (QStringList{"A", "B", "C"}));
        // Rows 0 and 1 tick slips A and B.
        wizard.lstSlips()->toggleRow(0);
        wizard.lstSlips()->toggleRow(1);
        auto* taken = wizard.findChild<QLabel*>("lblSlipsTaken");
        QVERIFY(taken->isHidden());

        // The other desk's stay on B, 22 to 25 April, overlaps the 20 to 23 April being booked, so
        // B leaves the free list.
        other.book(ann, "2003-04-22 09:00:00", "2003-04-25 14:00:00", {b});
        QTRY_COMPARE_WITH_TIMEOUT(slipNames(slips, false), (QStringList{"A", "C"}), kSeen);
        // Of the two ticks only A is left, since B is no longer listed.
        QCOMPARE(slipNames(slips, true), QStringList{"A"});
        QVERIFY(!taken->isHidden());
        // The label names the slip that was ticked and then taken.
        QVERIFY2(taken->text().contains("slip B"), qPrintable(taken->text()));

        // A change that takes nothing ticked leaves the ticks and the word about B as they are.
        other.add("slip", {{"name", "D"}, {"length", 10}, {"width", 4}});
        QTRY_COMPARE_WITH_TIMEOUT(slipNames(slips, false), (QStringList{"A", "C", "D"}), kSeen);
        QCOMPARE(slipNames(slips, true), QStringList{"A"});

        click(wizard, "cmdBack");
        QCOMPARE(wizard.currentStep(), 0);
        // Going back to the dates step keeps what was typed.
        QCOMPARE(fromDate->date(), QDate(2003, 4, 20));
        QCOMPARE(toDate->date(), QDate(2003, 4, 23));
    }

    // Rates changed at one desk reach the other desk's open wizard and Regional Settings: the
    // fields the operator has not touched show the new values, a field being edited keeps the
    // edit, and OK there writes only that field, so the first desk's rate stands.
    void ratesChangedAtOneDeskReachTheOtherDesksOpenWindows() {
        TestEnv env;
        Clock::setNow(dt("2003-04-10 10:00:00"));
        env.addSlip("A");
        frmMain& main = env.startMain();
        BookingWizard& wizard = *main.picBooking();
        main.AddBooking();
        wizard.findChild<QDateEdit*>("dtFromDate")->setDate(QDate(2003, 4, 20));
        wizard.findChild<QDateEdit*>("dtToDate")->setDate(QDate(2003, 5, 20));
        frmTerminology regional(env.context(), &main);
        regional.show();
        // Regional Settings stays open on this desk with a currency symbol typed but not saved.
        regional.findChild<QLineEdit*>("txtCurrencySymbol")->setText("EUR");

        // A second AppContext, with its own settings folder and its own connection to the same
        // database, plays the other desk's application.
        QTemporaryDir otherConfig;
        SettingsStore otherSettings(otherConfig.path(), "berthwise");
        AppContext otherDesk(otherSettings, otherConfig.path());
        otherDesk.setDatabase(Database::open(env.location()));
        QString error;
        QVERIFY2(otherDesk.changeMarinaSettings({{SettingKeys::CostPerNight, "80"},
                                                 {SettingKeys::SalesTaxPercentage, "15"},
                                                 {SettingKeys::PostCode, "Zip Code"},
                                                 {SettingKeys::CheckinTime, "7:30 AM"},
                                                 {SettingKeys::MaxStayNights, "14"}},
                                                &error),
                 qPrintable(error));

        // Waits until this desk's marina settings hold the new rate; the "80" written there is
        // held here as 8000.
        QTRY_COMPARE_WITH_TIMEOUT(env.context().marina().costPerNight, 8000, kSeen);
        QCOMPARE(regional.findChild<QLineEdit*>("txtCostPerNight")->text(), QString("80"));
        QCOMPARE(regional.findChild<QLineEdit*>("txtSalesTax")->text(), QString("15"));
        QCOMPARE(regional.findChild<QComboBox*>("cmdPostcode")->currentText(), QString("Zip Code"));
        QCOMPARE(regional.findChild<QTimeEdit*>("dtFromTime")->time(), QTime(7, 30));
        // The field being edited keeps EUR instead of taking the stored symbol.
        QCOMPARE(regional.findChild<QLineEdit*>("txtCurrencySymbol")->text(), QString("EUR"));
        // Every post-code label in the main window shows the new wording.
        for (QLabel* label : main.findChildren<QLabel*>("lblPostCode"))
            QCOMPARE(label->text(), QString("Zip Code"));

        // The open wizard applies the new longest stay to the month typed before the change.
        MessageBox::setNextAnswer(MessageBox::No);
        // The 20 April to 20 May stay is 30 nights, longer than the new 14-night limit.
        click(wizard, "cmdNext");
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY2(MessageBox::log().first().text.contains("longer than the 14 nights"),
                 qPrintable(MessageBox::log().first().text));
        QCOMPARE(wizard.currentStep(), 0);

        // OK writes only the edited currency symbol, so the other desk's rate of 80 is still
        // stored.
        click(regional, "cmdOk");
        QVERIFY(!regional.isVisible());
        QCOMPARE(env.marinaSetting(SettingKeys::CurrencySymbol), QString("EUR"));
        QCOMPARE(env.marinaSetting(SettingKeys::CostPerNight), QString("80"));
        // The other desk sees EUR through the same notices, the other way round.
        QTRY_COMPARE_WITH_TIMEOUT(otherDesk.marina().currencySymbol, QString("EUR"), kSeen);
        // The log is reached through static calls, so it is cleared here to keep it from carrying
        // into later tests.
        MessageBox::clearLog();
    }
};

BW_TEST(OtherDesksTests)
#include "OtherDesksTests.moc"
