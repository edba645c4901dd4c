/*
 * Checks that reads which fail are reported as failures and never taken for empty or shorter
 * results, in the logic functions and in the windows that show their results. Two scope guards
 * make reads fail on demand: HiddenTable renames a table away, and BrokenOffTable puts a view in
 * its place that fails after the first row. failureMessages picks the read-failure messages out of
 * the MessageBox log, and each test counts them after it provokes one reread inside a guard's
 * scope. The windows must keep what they showed before. Once the guard is gone, a further reread
 * must work again with no new message.
 */
#include "booking/SlipAvailability.h"
#include "config/SlipConfiguration.h"
#include "config/SlipNotes.h"
#include "customers/ui/CustomerGrid.h"
#include "customers/ui/CustomerPanel.h"
#include "customers/ui/frmFindCustomer.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "reports/ui/ReportsPanel.h"
#include "shell/ui/frmMain.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/CalendarWindow.h"
#include "views/FindBooking.h"
#include "views/SimpleCalendarDay.h"
#include "views/SimpleCalendarModel.h"
#include "views/ui/AdvancedCalendarPanel.h"
#include "views/ui/Calendar.h"
#include "views/ui/SimpleCalendarPanel.h"
#include "views/ui/frmBookingSummary.h"
#include "views/ui/frmFindBooking.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

namespace {
// A read failure on demand: the table is renamed away for the guard's life, so every statement
// that reads it fails as a damaged or unreadable file would, then comes back unchanged.
struct HiddenTable {
    Database& db;
    QString name;
    // If the rename failed, every read would still succeed and the test would check nothing, so
    // the whole run stops instead.
    HiddenTable(Database& database, const QString& table) : db(database), name(table) {
        QString error;
        if (!db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_hidden").arg(name), {}, &error))
            qFatal("cannot hide %s: %s", qPrintable(name), qPrintable(error));
    }
    // The error is ignored here. The guard is always declared after its TestEnv, so it is
    // destroyed first and the table is back while the database is still open.
    ~HiddenTable() { db.exec(QStringLiteral("ALTER TABLE %1_hidden RENAME TO %1").arg(name)); }
};

// A read that breaks off part-way: the table is put behind a view whose rows after the first id
// fail as they are stepped to (SQLite hands out the first row before that; the server, which
// answers whole, fails the statement).
struct BrokenOffTable {
    Database& db;
    QString name;
    // Rows with an id up to firstId satisfy the first term of the view's condition; every later
    // row reaches the failing term. With slips A, B and C and firstId = A, only A can be read.
    BrokenOffTable(Database& database, const QString& table, qint64 firstId) : db(database), name(table) {
        // Each engine gets an expression that raises an error when evaluated: SQLite reports an
        // integer overflow for abs of the smallest 64-bit integer, and the server is given a
        // division by zero.
        const QString failing = TestEngine::onServer() ? QStringLiteral("CAST(1 AS INTEGER) / 0 = 1")
                                                       : QStringLiteral("abs(-9223372036854775808) > 0");
        QString error;
        // The view takes the table's own name, so every statement written against the table reads
        // through it without being changed. If either step fails, the run stops, as in
        // HiddenTable.
        if (!db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_whole").arg(name), {}, &error) ||
            !db.exec(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %1_whole WHERE id <= %2 OR %3")
                         .arg(name)
                         .arg(firstId)
                         .arg(failing),
                     {}, &error))
            qFatal("cannot break %s: %s", qPrintable(name), qPrintable(error));
    }
    ~BrokenOffTable() {
        // The view has to go first because it holds the name the table is renamed back to, which
        // is the reverse of the constructor's order.
        db.exec(QStringLiteral("DROP VIEW %1").arg(name));
        db.exec(QStringLiteral("ALTER TABLE %1_whole RENAME TO %1").arg(name));
    }
};

// The log keeps growing until MessageBox::clearLog, so tests clear it between phases whenever a
// count must start from zero.
QStringList failureMessages() {
    QStringList found;
    for (const MessageBox::Shown& m : MessageBox::log())
        if (m.icon == MessageBox::Critical && m.text.contains(QStringLiteral("could not be")))
            found << m.text;
    return found;
}

// The names come in the panel model's order, so a comparison also checks the order of the lines.
QStringList dayNames(SimpleCalendarPanel& panel) {
    QStringList names;
    for (const SimpleCalendarLine& line : panel.model()->lines())
        names << line.name;
    return names;
}

// Starts at row 1 and gives one id per day row, with 0 for an empty cell; a stay from 09-01 to
// 09-03 reads {id, id, 0} at the top.
QList<qint64> bookedColumn(Calendar& cal, int column) {
    QList<qint64> ids;
    for (int row = 1; row < cal.rows(); ++row)
        ids << cal.CellBookingIds(column, row);
    return ids;
}

} // namespace

class ReadFailureTests : public QObject {
    Q_OBJECT
private slots:
    // The logic reads tell a failure from "nothing there": the free-slip list, the slip check,
    // the day list, Find Booking and the calendar's reads.
    void coreReadsReportFailure_data() {
        // Each row hides one of the three tables that the reads below depend on.
        QTest::addColumn<QString>("table");
        QTest::newRow("booking") << "booking";
        QTest::newRow("bookingslip") << "bookingslip";
        QTest::newRow("slip") << "slip";
    }
    void coreReadsReportFailure() {
        QFETCH(QString, table);
        TestEnv env;
        // The time is fixed so that the dates used below stay the same on every run.
        Clock::setNow(dt("2024-09-01 10:00:00"));
        const qint64 a = env.addSlip(QStringLiteral("A"));
        const qint64 c = env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        // A two-night stay on slip A from 09-01 to 09-03 gives the day list of 09-02 and the
        // free-slip list something to read.
        const qint64 booking = env.addBooking(c, dt("2024-09-01 09:00:00"), dt("2024-09-03 09:00:00"), {a});
        HiddenTable hidden(env.db(), table);
        QString error;
        QList<FreeSlip> free;
        // A failed read must return false, leave its output empty and fill in the error text.
        QVERIFY(!SlipAvailability::listFreeSlips(env.db(), booking, &free, &error));
        QVERIFY(free.isEmpty());
        QVERIFY(!error.isEmpty());
        // The slip check is only tried when the booking or link table is hidden.
        if (table != QLatin1String("slip")) {
            error.clear();
            QVERIFY(!SlipAvailability::IsSlipAvailable(env.db(), 0, a, dt("2024-09-02 09:00:00"),
                                                       dt("2024-09-02 10:00:00"), &error));
            QVERIFY(!error.isEmpty());
        }
        error.clear();
        QList<SimpleCalendarLine> lines;
        QVERIFY(!SimpleCalendarDay::load(env.db(), QDate(2024, 9, 2), SimpleCalendarDay::Sort::Time, &lines, &error));
        QVERIFY(lines.isEmpty());
        QVERIFY(!error.isEmpty());
        // Find Booking is only tried with the booking table hidden, the calendar's facts and slips
        // only with the slip table hidden, and its booked cells only with the link table hidden.
        if (table == QLatin1String("booking")) {
            QList<FindBooking::Match> matches;
            QVERIFY(!FindBooking::Search(env.db(), QDate(2024, 9, 1), {}, &matches, &error));
        }
        if (table == QLatin1String("slip")) {
            CalendarWindow::Facts facts;
            QVERIFY(!CalendarWindow::ReadFacts(env.db(), &facts, &error));
            QList<CalendarWindow::Slip> slips;
            QVERIFY(!CalendarWindow::ReadSlips(env.db(), 0, 5, &slips, &error));
        }
        if (table == QLatin1String("bookingslip")) {
            QVector<qint64> cells;
            QVERIFY(!CalendarWindow::BookedCells(env.db(), {}, QDate(2024, 9, 1), 3, {a}, &cells, &error));
        }
    }

    // Rows that stop on a failure are a failed read, never a shorter list.
    void brokenOffReadFails() {
        TestEnv env;
        const qint64 a = env.addSlip(QStringLiteral("A"));
        env.addSlip(QStringLiteral("B"));
        env.addSlip(QStringLiteral("C"));
        // Slips B and C come after A, so reading the slips fails on B.
        BrokenOffTable broken(env.db(), QStringLiteral("slip"), a);
        {
            // The loop ends when next() returns false; that end must show ok() false and an error.
            // It gives at most one id, since SQLite hands out A first while the server fails the
            // whole statement.
            Query q = env.db().query(QStringLiteral("SELECT id FROM slip ORDER BY id"));
            QList<qint64> ids;
            while (q.next())
                ids << q.value(0).toLongLong();
            QVERIFY(!q.ok());
            QVERIFY(!q.error().isEmpty());
            QVERIFY(ids.size() <= 1);
            QVERIFY(!q.next()); // the failure stays
        }
        QString error;
        // The readers built on queries must fail as a whole too, and must not return the rows read
        // before the failure.
        QList<SlipNotes::Slip> slips;
        QVERIFY(!SlipNotes::list(env.db(), &slips, &error));
        QVERIFY(slips.isEmpty());
        QVERIFY(!error.isEmpty());
        error.clear();
        QList<SlipEntry> entries;
        QVERIFY(!SlipConfiguration::load(env.db(), &entries, &error));
        QVERIFY(!error.isEmpty());
        QVariant value;
        // An aggregate has to step through every row, so it reaches the failing term and fails.
        QVERIFY(!env.db().scalar(QStringLiteral("SELECT max(length(name)) FROM slip"), {}, &value, &error));
    }

    // The day list keeps the last day it read, and the calendar goes back to that day.
    void simpleCalendarKeepsLastDay() {
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        const qint64 a = env.addSlip(QStringLiteral("A"));
        const qint64 c = env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        env.addBooking(c, dt("2024-09-01 09:00:00"), dt("2024-09-03 09:00:00"), {a});
        // The arrivals list opens on today, 09-01, the day Ann Lee arrives.
        frmMain& main = env.startMain();
        SimpleCalendarPanel* panel = main.picArrivals();
        QCOMPARE(dayNames(*panel), QStringList{QStringLiteral("Ann Lee")});
        {
            HiddenTable hidden(env.db(), QStringLiteral("booking"));
            auto* calendar = panel->findChild<QCalendarWidget*>(QStringLiteral("dtCalendar"));
            // Picking 09-10 makes the panel reread while the booking table is hidden.
            calendar->setSelectedDate(QDate(2024, 9, 10));
            QCOMPARE(failureMessages().size(), 1);
            QVERIFY(failureMessages().first().startsWith(QStringLiteral("The reservations of this date")));
            QCOMPARE(dayNames(*panel), QStringList{QStringLiteral("Ann Lee")});
            // The date goes back to 09-01 as well as the lines, so what is shown still matches the
            // selected day.
            QCOMPARE(panel->date(), QDate(2024, 9, 1));
        }
        MessageBox::clearLog();
        // With the table back, the same refresh gives no message, which shows the failure was not
        // kept after the read worked.
        main.RefreshSimpleCalendar();
        QVERIFY(failureMessages().isEmpty());
    }

    // A damaged link table or an unreadable booking table: the advanced calendar says so once and
    // keeps its cells, its first day and its first slip, whether it was moved or refreshed.
    void advancedCalendarKeepsPicture_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("action");
        // The grid reads the slips and their links (which carry each stay), not the booking rows.
        for (const char* table : {"bookingslip", "slip"})
            for (const char* action : {"refresh", "earlier", "later", "slips"})
                QTest::addRow("%s-%s", table, action) << table << action;
    }
    void advancedCalendarKeepsPicture() {
        QFETCH(QString, table);
        QFETCH(QString, action);
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        QList<qint64> slips;
        // Thirty slips give the slip scroll bar room to move for the "slips" action.
        for (int i = 0; i < 30; ++i)
            slips << env.addSlip(QStringLiteral("S%1").arg(i));
        const qint64 booking = env.addBooking(0, dt("2024-09-01 09:00:00"), dt("2024-09-03 09:00:00"), {slips.first()});
        frmMain& main = env.startMain();
        main.resize(900, 700);
        main.ViewAdvancedCalendar();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* cal = main.picCalendar()->findChild<Calendar*>(QStringLiteral("MainCalendar"));
        const QList<qint64> before = bookedColumn(*cal, 1);
        // Column 1 holds the first slip: the two-day stay fills the first two day rows, and the
        // third is empty.
        QCOMPARE(before.mid(0, 3), (QList<qint64>{booking, booking, 0}));
        const QDate firstDay = cal->firstDay();
        const qint64 firstSlip = cal->ColumnSlipId(1);
        {
            HiddenTable hidden(env.db(), table);
            // Each action makes the calendar reread with the table hidden: a refresh, a move of a
            // day either way, or a scroll across slips.
            if (action == QLatin1String("refresh"))
                main.picCalendar()->Refresh();
            else if (action == QLatin1String("slips"))
                cal->findChild<QScrollBar*>(QStringLiteral("HScroll"))->setValue(3);
            else
                cal->findChild<QToolButton*>(action == QLatin1String("earlier") ? QStringLiteral("ScrollDateUp")
                                                                                : QStringLiteral("ScrollDateDown"))
                    ->click();
            // Further moves while the file stays unreadable add no second message.
            cal->findChild<QToolButton*>(QStringLiteral("ScrollDateDown"))->click();
            QCOMPARE(failureMessages().size(), 1);
            QVERIFY(failureMessages().first().startsWith(QStringLiteral("The calendar could not be read.")));
            QCOMPARE(bookedColumn(*cal, 1), before);
            QCOMPARE(cal->firstDay(), firstDay);
            QCOMPARE(cal->ColumnSlipId(1), firstSlip);
        }
        MessageBox::clearLog();
        // The failed moves left the first day unchanged, so this working move goes exactly one day
        // past it. Row 1 then shows 09-02, which is still inside the stay.
        cal->findChild<QToolButton*>(QStringLiteral("ScrollDateDown"))->click();
        QVERIFY(failureMessages().isEmpty());
        QCOMPARE(cal->firstDay(), firstDay.addDays(1));
        QCOMPARE(cal->CellBookingIds(1, 1), booking);
    }

    // A file another program holds locked: the calendar waits out the busy time, then says so and
    // keeps what it showed (it used to show no slips at all).
    void advancedCalendarLockedFile() {
        // SQLite only; the lock is held on the file itself through a second connection.
        SKIP_ON_SERVER("a lock held on the file by another connection");
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        const qint64 a = env.addSlip(QStringLiteral("A"));
        const qint64 booking = env.addBooking(0, dt("2024-09-01 09:00:00"), dt("2024-09-03 09:00:00"), {a});
        frmMain& main = env.startMain();
        main.resize(900, 700);
        main.ViewAdvancedCalendar();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* cal = main.picCalendar()->findChild<Calendar*>(QStringLiteral("MainCalendar"));
        const QList<qint64> before = bookedColumn(*cal, 1);
        QCOMPARE(before.first(), booking);
        sqlite3* other = nullptr;
        // A separate raw connection to the same file; BEGIN EXCLUSIVE keeps the calendar's reads
        // from getting the lock until the rollback.
        QCOMPARE(sqlite3_open(QFile::encodeName(env.dbPath()).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // Refresh returns only after the calendar has given up waiting, so the message is already
        // logged.
        main.picCalendar()->Refresh();
        // The lock is released and the connection closed before any check, so a failing comparison
        // cannot return with the file still locked.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(failureMessages().size(), 1);
        QVERIFY2(failureMessages().first().contains(QStringLiteral("busy")), qPrintable(failureMessages().first()));
        QCOMPARE(cal->ColumnSlipId(1), a);
        QCOMPARE(bookedColumn(*cal, 1), before);
    }

    // The customer list keeps its lines when the search fails, and a failure to read the texts of
    // the lines being shown is told instead of painting blank customers.
    void customerListKeepsLines() {
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        env.addCustomer(QStringLiteral("Bob"), QStringLiteral("Ray"));
        frmMain& main = env.startMain();
        CustomerPanel* panel = main.picCustomers();
        panel->RefreshCustomerScreen(1, 0);
        auto* grid = panel->findChild<CustomerGrid*>(QStringLiteral("gcust"));
        // The grid's row count from the working search; the failed refresh below must leave it at
        // the same count.
        QCOMPARE(grid->rowsInGrid(), 3);
        {
            HiddenTable hidden(env.db(), QStringLiteral("customer"));
            panel->RefreshCustomerScreen(1, 0);
            QCOMPARE(failureMessages().size(), 1);
            QCOMPARE(grid->rowsInGrid(), 3);
        }
        MessageBox::clearLog();
        // This refresh works, so the grid has lines whose texts are only read when they are first
        // shown under the hidden table.
        panel->RefreshCustomerScreen(1, 0);
        {
            HiddenTable hidden(env.db(), QStringLiteral("customer"));
            // The lines' texts are read when first shown.
            QCOMPARE(grid->model()->index(0, 0).data().toString(), QString());
            QCOMPARE(grid->model()->index(1, 0).data().toString(), QString());
            // Polls while events are processed, because the message need not be shown during the
            // data() call itself.
            QTRY_COMPARE(failureMessages().size(), 1);
            QVERIFY(failureMessages().first().startsWith(QStringLiteral("The customer list could not be read.")));
        }
    }

    // Find Customer and Find Booking keep the results of the last search that worked.
    void findWindowsKeepResults() {
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        const qint64 a = env.addSlip(QStringLiteral("A"));
        const qint64 c = env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        env.addBooking(c, dt("2024-09-01 09:00:00"), dt("2024-09-03 09:00:00"), {a});

        frmFindCustomer findCustomer(env.context(), nullptr);
        findCustomer.findChild<QLineEdit*>(QStringLiteral("txtLastname"))->setText(QStringLiteral("Lee"));
        // The search by last name "Lee" finds only Ann Lee.
        findCustomer.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        auto* total = findCustomer.findChild<QLabel*>(QStringLiteral("lblTotalCustomers"));
        QCOMPARE(total->text(), QStringLiteral("1"));
        {
            HiddenTable hidden(env.db(), QStringLiteral("customer"));
            findCustomer.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
            QCOMPARE(failureMessages().size(), 1);
            QCOMPARE(total->text(), QStringLiteral("1"));
            // The grid keeps the rows of the last search that worked.
            QCOMPARE(findCustomer.findChild<CustomerGrid*>(QStringLiteral("gcust"))->rowsInGrid(), 2);
        }
        // Clearing the log lets the Find Booking phase count its own message from zero.
        MessageBox::clearLog();

        frmFindBooking findBooking(env.context(), nullptr);
        findBooking.findChild<QDateEdit*>(QStringLiteral("dtArrive"))->setDate(QDate(2024, 9, 1));
        // Only the arrival date is used as a filter; it matches the stay that begins on 09-01.
        findBooking.findChild<QCheckBox*>(QStringLiteral("chkArrive"))->setChecked(true);
        findBooking.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        auto* gres = findBooking.findChild<QTableWidget*>(QStringLiteral("gres"));
        QCOMPARE(gres->rowCount(), 1);
        {
            HiddenTable hidden(env.db(), QStringLiteral("booking"));
            findBooking.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
            QCOMPARE(failureMessages().size(), 1);
            QVERIFY(failureMessages().first().startsWith(QStringLiteral("The bookings could not be searched.")));
            QCOMPARE(gres->rowCount(), 1);
            QCOMPARE(gres->item(0, 0)->text(), QStringLiteral("Ann Lee"));
        }
    }

    // The summary of an unreadable booking says so and offers nothing to edit or cancel.
    void summaryOfUnreadableBooking() {
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        const qint64 c = env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        const qint64 booking = env.addBooking(c, dt("2024-09-01 09:00:00"), dt("2024-09-03 09:00:00"));
        // The table is hidden before the window is built, so the summary's first read of the
        // booking already fails.
        HiddenTable hidden(env.db(), QStringLiteral("booking"));
        frmBookingSummary summary(env.context(), booking, nullptr);
        QCOMPARE(failureMessages().size(), 1);
        QVERIFY(!summary.findChild<QPushButton*>(QStringLiteral("cmdEdit"))->isEnabled());
        QVERIFY(!summary.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isEnabled());
    }

    // The reports keep the figures they showed.
    void reportsKeepFigures() {
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        const qint64 a = env.addSlip(QStringLiteral("A"));
        env.addBooking(0, dt("2024-09-01 09:00:00"), dt("2024-09-03 09:00:00"), {a});
        frmMain& main = env.startMain();
        main.ViewReports();
        auto* capacity = main.picReports()->findChild<QLabel*>(QStringLiteral("lblCapacity"));
        QVERIFY(capacity);
        const QString shown = capacity->text();
        QVERIFY(!shown.isEmpty());
        // Any message from the first display is cleared so that only the failed reread is counted.
        MessageBox::clearLog();
        // The guard lasts until the end of the test, after the checks.
        HiddenTable hidden(env.db(), QStringLiteral("booking"));
        // ShowReports rereads the figures with the booking table hidden.
        main.picReports()->ShowReports();
        QCOMPARE(failureMessages().size(), 1);
        QCOMPARE(capacity->text(), shown);
    }
};
BW_TEST(ReadFailureTests)
#include "ReadFailureTests.moc"
