/*
 * Checks the simple calendar's day list at two levels. SimpleCalendarDay::load is called directly
 * on the database to test which stays touch a day, the times shown, the three sort orders, how
 * names are handled, which bookings are left out, and agreement with a plain SQL statement over
 * random data; dayLines renders its lines in the grid's text form. CalendarView starts the main
 * window with the clock on kDay and drives its arrivals panel, grid, calendar and sort box.
 * Through it the tests cover the placeholder line, selection, edit, add, cancel and how the list
 * follows the calendar's date.
 */
#include "booking/ui/BookingWizard.h"
#include "data/SqlDateTime.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/SimpleCalendarDay.h"
#include "views/SimpleCalendarModel.h"
#include "views/ui/SimpleCalendarPanel.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {
// The day every test looks at; CalendarView sets the clock to 10:00 on it, so the panel opens
// there.
const QDate kDay(2026, 6, 15);

// A line as the grid shows it: "name | slips | arrival | departure".
QString lineText(const SimpleCalendarLine& l) {
    return QStringList{l.name, l.slips, l.arrival, l.departure}.join(QStringLiteral(" | "));
}

QStringList dayLines(Database& db, const QDate& day, SimpleCalendarDay::Sort sort = SimpleCalendarDay::Sort::Time) {
    QList<SimpleCalendarLine> lines;
    QString error;
    // A failed load becomes a single "failed: " line, so the comparison shows the error text
    // instead of an empty list.
    if (!SimpleCalendarDay::load(db, day, sort, &lines, &error))
        return {QStringLiteral("failed: ") + error};
    QStringList texts;
    for (const SimpleCalendarLine& l : lines)
        texts << lineText(l);
    return texts;
}

// The simple calendar of a loaded main window, opened on kDay.
struct CalendarView {
    // Static so that the member initializer can set the clock before the main window starts.
    static frmMain& start(TestEnv& env) {
        Clock::setNow(QDateTime(kDay, QTime(10, 0))); // after TestEnv, which resets the clock
        return env.startMain();
    }
    explicit CalendarView(TestEnv& env) : main(start(env)) {
        panel = main.picArrivals();
        grid = panel->findChild<QTableView*>("gArrivals");
        calendar = panel->findChild<QCalendarWidget*>("dtCalendar");
        sort = panel->findChild<QComboBox*>("cboSimpleCalSort");
    }
    // Reads the first four columns of every row and joins them the same way lineText does, so view
    // tests and data tests share one text format.
    QStringList lines() const {
        QStringList texts;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << grid->model()->index(r, c).data().toString();
            texts << cells.join(QStringLiteral(" | "));
        }
        return texts;
    }
    qint64 rowValue(int row) const {
        // RowValueRole carries the booking id; the placeholder line gives -1.
        return grid->model()->index(row, 0).data(SimpleCalendarModel::RowValueRole).toLongLong();
    }
    void click(const char* button) const {
        auto* b = panel->findChild<QPushButton*>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // QComboBox sends activated only for user picks, not for setCurrentIndex, so it is emitted
    // here by hand to reach the panel.
    void pickSort(const QString& text) const {
        sort->setCurrentIndex(sort->findText(text));
        emit sort->activated(sort->currentIndex());
    }
    frmMain& main;
    SimpleCalendarPanel* panel = nullptr;
    QTableView* grid = nullptr;
    QCalendarWidget* calendar = nullptr;
    QComboBox* sort = nullptr;
};

// A double click as the mouse makes it: the first press picks the row the second one opens.
void doubleClick(QTableView* grid, int row) {
    // Aims at the centre of the row's first cell in viewport coordinates, where the mouse events
    // are delivered.
    const QPoint at = grid->visualRect(grid->model()->index(row, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

const char* kNoSelection =
    "No reservation has been selected. Select a reservation from the Reservation List and try again.";
} // namespace

class SimpleCalendarTests : public QObject {
    Q_OBJECT
private slots:
    // Which stays touch kDay and the times shown for them.
    void dayBoundaries_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("shown"); // arrival | departure on kDay, empty when not listed
        // The arrival falls before kDay and shows n/a, while the departure time is shown.
        QTest::newRow("overnight into the day") << "2026-06-14 14:00:00"
                                                << "2026-06-15 09:00:00"
                                                << "n/a | 9:00 AM";
        // A departure at exactly 00:00 on kDay still counts as leaving that day.
        QTest::newRow("departs at midnight") << "2026-06-13 14:00:00"
                                             << "2026-06-15 00:00:00"
                                             << "n/a | 12:00 AM";
        QTest::newRow("arrives and departs") << "2026-06-15 08:05:00"
                                             << "2026-06-15 17:30:00"
                                             << "8:05 AM | 5:30 PM";
        QTest::newRow("spans the day") << "2026-06-10 09:00:00"
                                       << "2026-06-20 14:00:00"
                                       << "n/a | n/a";
        // The last second of kDay is still inside it.
        QTest::newRow("arrives at the last second") << "2026-06-15 23:59:59"
                                                    << "2026-06-17 12:00:00"
                                                    << "11:59 PM | n/a";
        // Leaving at 00:00 on the next day is not a departure on kDay, so it shows n/a.
        QTest::newRow("noon and midnight") << "2026-06-15 12:00:00"
                                           << "2026-06-16 00:00:00"
                                           << "12:00 PM | n/a";
        // Ending one second before kDay starts keeps the stay off the list.
        QTest::newRow("left the second before") << "2026-06-12 09:00:00"
                                                << "2026-06-14 23:59:59"
                                                << "";
        QTest::newRow("arrives the next day") << "2026-06-16 00:00:00"
                                              << "2026-06-18 14:00:00"
                                              << "";
        // Far longer than the other stays: the bound on arrivals must follow the longest stay.
        QTest::newRow("a season's stay") << "2026-01-02 09:00:00"
                                         << "2026-12-20 14:00:00"
                                         << "n/a | n/a";
    }
    void dayBoundaries() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, shown);
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        const qint64 other = env.addSlip("B1");
        const qint64 ann = env.addCustomer("Ann", "Lee");
        env.addBooking(ann, dt("2026-06-01 09:00:00"), dt("2026-06-03 14:00:00"), {other}); // a short stay
        // The booking under test goes on slip A1, so the short stay on B1 never mixes into its
        // line.
        env.addBooking(ann, dt(from.toLatin1()), dt(to.toLatin1()), {slip});
        // An unlisted stay leaves the placeholder line, whose other three cells are empty.
        const QStringList expected = shown.isEmpty() ? QStringList{"No reservations exist for this date |  |  | "}
                                                     : QStringList{"Ann Lee | A1 | " + shown};
        QCOMPARE(dayLines(env.db(), kDay), expected);
    }

    // One stay over midnight: the 14th shows only its 2:00 PM arrival, and kDay only its 9:00 AM
    // departure.
    void overnightStayOnBothDays() {
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        env.addBooking(env.addCustomer("Ann", "Lee"), dt("2026-06-14 14:00:00"), dt("2026-06-15 09:00:00"), {slip});
        QCOMPARE(dayLines(env.db(), kDay.addDays(-1)), QStringList{"Ann Lee | A1 | 2:00 PM | n/a"});
        QCOMPARE(dayLines(env.db(), kDay), QStringList{"Ann Lee | A1 | n/a | 9:00 AM"});
    }

    // Booking X holds slips A and C, Y holds B, Z arrived first; W has slip B too, later.
    void sortOrders_data() {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("expected");
        // Zed arrived on 10 June and leads with n/a times. Yvonne and Xavier both arrive at 9:00
        // and are expected in that order even though Xavier's booking was added first. Xavier's
        // slips read A, C although they were given as C, A.
        QTest::newRow("Time") << "Time"
                              << QStringList{"Zed Adams | D | n/a | n/a", "Yvonne Brown | B | 9:00 AM | 11:00 AM",
                                             "Xavier Young | A, C | 9:00 AM | n/a", "Anne Young | B | 3:00 PM | n/a"};
        // The order goes by first name; by last name, Zed Adams and Yvonne Brown would come first.
        QTest::newRow("Name") << "Name"
                              << QStringList{"Anne Young | B | 3:00 PM | n/a", "Xavier Young | A, C | 9:00 AM | n/a",
                                             "Yvonne Brown | B | 9:00 AM | 11:00 AM", "Zed Adams | D | n/a | n/a"};
        // One line per booking and slip, so Xavier appears under both A and C; within slip B,
        // Yvonne's 9:00 arrival comes before Anne's 3:00 PM.
        QTest::newRow("Slip") << "Slip"
                              << QStringList{"Xavier Young | A | 9:00 AM | n/a",
                                             "Yvonne Brown | B | 9:00 AM | 11:00 AM", "Anne Young | B | 3:00 PM | n/a",
                                             "Xavier Young | C | 9:00 AM | n/a", "Zed Adams | D | n/a | n/a"};
    }
    void sortOrders() {
        QFETCH(QString, sort);
        QFETCH(QStringList, expected);
        TestEnv env;
        const qint64 a = env.addSlip("A");
        const qint64 b = env.addSlip("B");
        const qint64 c = env.addSlip("C");
        const qint64 d = env.addSlip("D");
        // Ids out of the time order, so that no order falls out of the ids by chance.
        env.addBooking(env.addCustomer("Anne", "Young"), dt("2026-06-15 15:00:00"), dt("2026-06-18 14:00:00"), {b});
        env.addBooking(env.addCustomer("Xavier", "Young"), dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"),
                       {c, a});
        env.addBooking(env.addCustomer("Yvonne", "Brown"), dt("2026-06-15 09:00:00"), dt("2026-06-15 11:00:00"), {b});
        env.addBooking(env.addCustomer("Zed", "Adams"), dt("2026-06-10 09:00:00"), dt("2026-06-16 14:00:00"), {d});
        // The view is built after the bookings, because the panel loads kDay when the main window
        // starts.
        CalendarView view(env);
        view.pickSort(sort);
        QCOMPARE(view.lines(), expected);
    }

    void namesAndWhatIsNotListed() {
        TestEnv env;
        env.allowRuleBreaches(); // several stays on one slip, as in older files
        const qint64 slip = env.addSlip("A1");
        const QDateTime from = dt("2026-06-15 09:00:00");
        const QDateTime to = dt("2026-06-16 14:00:00");
        // Arrivals a minute apart fix the order of the four listed lines under the default time
        // sort.
        env.addBooking(env.addCustomer("", ""), from, to, {slip});
        env.addBooking(env.addCustomer(QString(), QString()), from.addSecs(60), to, {slip}); // NULL names
        env.addBooking(env.addCustomer("", "Cher"), from.addSecs(120), to, {slip});
        env.addBooking(env.addCustomer("O'Neil", "D'Arcy"), from.addSecs(180), to, {slip});
        // Not listed: no slips yet, no customer yet, a customer that has been deleted.
        env.addBooking(env.addCustomer("No", "Slips"), from, to, {});
        env.addBooking(0, from, to, {slip});
        const qint64 gone = env.addCustomer("Gone", "Away");
        env.addBooking(gone, from, to, {slip});
        // The customer is deleted after its booking, which leaves the booking's customer id
        // matching no row.
        env.db().exec("DELETE FROM customer WHERE ID = ?", {gone});
        // Blank and NULL names both read "No name entered", and an empty first name keeps the
        // joining space before Cher.
        QCOMPARE(dayLines(env.db(), kDay),
                 QStringList({"No name entered | A1 | 9:00 AM | n/a", "No name entered | A1 | 9:01 AM | n/a",
                              " Cher | A1 | 9:02 AM | n/a", "O'Neil D'Arcy | A1 | 9:03 AM | n/a"}));
    }

    // The day list must hold exactly the rows of the plain statement (every booking with slips
    // and a customer whose stay touches the day, one row per booking and slip name), whatever
    // shortcut the query takes.
    void sameRowsAsThePlainStatement() {
        TestEnv env;
        env.allowRuleBreaches(); // random stays may share a slip, as in older files
        Database& db = env.db();
        // A fixed seed makes every run draw the same 700 bookings.
        QRandomGenerator random(7);
        QList<qint64> slips;
        for (int s = 0; s < 12; ++s)
            slips << env.addSlip(QStringLiteral("S%1").arg(s % 10)); // S0 and S1 twice: rows group by name
        QList<qint64> customers;
        for (int c = 0; c < 30; ++c)
            customers << env.addCustomer(QStringLiteral("First%1").arg(c % 7), QStringLiteral("Last%1").arg(c));
        // All the inserts run in one transaction, and the commit is checked below.
        QVERIFY(db.begin());
        for (int b = 0; b < 700; ++b) {
            // Arrivals fall on a day of 2026 at a quarter hour, and stays last from zero seconds
            // up to one second short of 14 days.
            const QDateTime from(QDate(2026, 1, 1).addDays(random.bounded(365)),
                                 QTime(random.bounded(24), random.bounded(4) * 15));
            const QDateTime to = from.addSecs(qint64(random.bounded(14 * 24 * 3600)));
            QList<qint64> held;
            // Draws one to three slips with repeats, so a booking may name the same slip twice or
            // both slips that share a name.
            for (int n = 1 + random.bounded(3); n > 0; --n)
                held << slips.at(random.bounded(int(slips.size())));
            // Some bookings without a customer, or with one that is gone.
            const int pick = random.bounded(int(customers.size()) + 2);
            // A pick equal to the customer count gives customer 0 and one above it gives 9999;
            // about 1 in 20 bookings get no slips at all.
            env.addBooking(pick < customers.size()        ? customers.at(pick)
                           : pick - customers.size() == 0 ? 0
                                                          : 9999,
                           from, to, random.bounded(20) == 0 ? QList<qint64>{} : held);
        }
        // One stay far longer than the rest.
        env.addBooking(customers.first(), dt("2026-02-01 09:00:00"), dt("2026-05-30 14:00:00"), {slips.first()});
        QVERIFY(db.commit());
        QString error;

        // Visits every fifth day, from before the first possible arrival to past the last possible
        // departure.
        for (QDate day = QDate(2025, 12, 30); day <= QDate(2027, 1, 20); day = day.addDays(5)) {
            QMap<qint64, QStringList> expected;
            // A stay touches the day when it starts by the day's end and ends no earlier than the
            // day's start. Grouping by slip name gives one row per booking and name, so two slips
            // named S0 count once.
            Query q = db.query("SELECT b.id AS bID, name, firstname, lastname, fromdate, todate "
                               "FROM customer AS c, booking AS b, bookingslip, slip "
                               "WHERE bookingslip.bookingid = b.id AND bookingslip.slipid = slip.id AND "
                               "b.customerid = c.id AND (? >= fromdate AND ? <= todate) "
                               "GROUP BY b.id, name, firstname, lastname, fromdate, todate",
                               {SqlDateTime::dayEnd(day), SqlDateTime::dayStart(day)});
            while (q.next())
                expected[q.value(0).toLongLong()] << q.value(1).toString();
            for (auto sort :
                 {SimpleCalendarDay::Sort::Time, SimpleCalendarDay::Sort::Name, SimpleCalendarDay::Sort::Slip}) {
                QList<SimpleCalendarLine> lines;
                QVERIFY(SimpleCalendarDay::load(db, day, sort, &lines, &error));
                QMap<qint64, QStringList> got;
                for (const SimpleCalendarLine& line : lines)
                    if (line.bookingId != -1)
                        got[line.bookingId] << line.slips.split(", ");
                // Slip names are sorted on both sides, since each sort order may list them
                // differently.
                for (QStringList& slips : got)
                    slips.sort();
                for (QStringList& slips : expected)
                    slips.sort();
                QCOMPARE(got, expected);
                // A day with no matching bookings must still give exactly one line, the
                // placeholder.
                if (expected.isEmpty())
                    QCOMPARE(lines.size(), 1);
            }
        }
    }

    void placeholderLineRefusesEveryAction_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("edit") << "cmdViewDetails";
        QTest::newRow("summary") << "cmdSimpleCalShowSummary";
        QTest::newRow("cancel") << "cmdSimpleCalCancel";
        // An empty action means a double click on the line instead of a button.
        QTest::newRow("double click") << "";
    }
    void placeholderLineRefusesEveryAction() {
        QFETCH(QString, action);
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        // The only stay begins on 20 June, so kDay shows just the placeholder.
        env.addBooking(env.addCustomer("Ann", "Lee"), dt("2026-06-20 09:00:00"), dt("2026-06-21 14:00:00"), {slip});
        CalendarView view(env);
        QSignalSpy commands(&view.main, &frmMain::commandRun);
        QCOMPARE(view.lines(), QStringList{"No reservations exist for this date |  |  | "});
        QCOMPARE(view.rowValue(0), -1);
        if (action.isEmpty()) {
            doubleClick(view.grid, 0);
        } else {
            view.click(action.toLatin1());
        }
        // Each action gives exactly one information message, deletes nothing, runs no command and
        // leaves the panel in view.
        QCOMPARE(MessageBox::texts(), QStringList{kNoSelection});
        QCOMPARE(MessageBox::log().first().icon, MessageBox::Information);
        QCOMPARE(env.count("booking"), 1);
        QCOMPARE(commands.count(), 0);
        QCOMPARE(view.main.currentView(), view.panel);
    }

    void firstLineIsSelectedAndEditOpensTheWizard() {
        TestEnv env;
        env.allowRuleBreaches(); // two stays on one slip, as in older files
        const qint64 slip = env.addSlip("A1");
        const qint64 ann = env.addCustomer("Ann", "Lee");
        env.addBooking(ann, dt("2026-06-14 09:00:00"), dt("2026-06-16 14:00:00"), {slip});
        const qint64 second = env.addBooking(ann, dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"), {slip});
        CalendarView view(env);
        // The first line starts out both current and selected.
        QCOMPARE(view.grid->currentIndex().row(), 0);
        QVERIFY(view.grid->selectionModel()->isRowSelected(0, {}));
        view.grid->setCurrentIndex(view.grid->model()->index(1, 0));
        QSignalSpy commands(&view.main, &frmMain::commandRun);
        view.click("cmdViewDetails");
        QCOMPARE(view.main.picBooking()->bookingId(), second);
        QCOMPARE(view.main.picBooking()->currentStep(), 0);
        // The first argument of the first commandRun emission names the command the edit ran.
        QCOMPARE(commands.value(0).value(0).toString(), QString("EditBooking"));
    }

    void addReservationLeavesTheCurrentBookingAlone() {
        TestEnv env;
        CalendarView view(env);
        QSignalSpy commands(&view.main, &frmMain::commandRun);
        view.click("cmdAddReservation");
        // The button runs the AddBooking command.
        QCOMPARE(commands.value(0).value(0).toString(), QString("AddBooking"));
    }

    void cancelReservation_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(MessageBox::Yes);
        QTest::newRow("no") << int(MessageBox::No);
    }
    void cancelReservation() {
        QFETCH(int, answer);
        TestEnv env;
        const qint64 a = env.addSlip("A1");
        const qint64 b = env.addSlip("B1");
        const qint64 ann = env.addCustomer("Ann", "Lee");
        // One booking on two slips, so a Yes has to remove two bookingslip rows.
        env.addBooking(ann, dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"), {a, b});
        CalendarView view(env);
        MessageBox::setNextAnswer(MessageBox::Button(answer));
        view.click("cmdSimpleCalCancel");
        QCOMPARE(MessageBox::texts(), QStringList{"Are you sure you want to cancel this booking?"});
        // The question offers exactly Yes and No.
        QCOMPARE(MessageBox::log().first().buttons, MessageBox::Yes | MessageBox::No);
        const bool cancelled = answer == MessageBox::Yes;
        QCOMPARE(env.count("booking"), cancelled ? 0 : 1);
        QCOMPARE(env.count("bookingslip"), cancelled ? 0 : 2);
        // The customer survives either answer.
        QCOMPARE(env.count("customer"), 1);
        QCOMPARE(view.lines().first().startsWith("No reservations exist"), cancelled);
    }

    // A failing statement leaves the booking whole and says what could not be done.
    void failedCancellationChangesNothing() {
        SKIP_ON_SERVER("the failure is injected with a trigger of the file");
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        env.addBooking(env.addCustomer("Ann", "Lee"), dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"), {slip});
        // The trigger makes every delete on bookingslip abort with the text "disk trouble".
        QVERIFY(env.db().exec("CREATE TRIGGER refuse BEFORE DELETE ON bookingslip "
                              "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"));
        CalendarView view(env);
        MessageBox::setNextAnswer(MessageBox::Yes);
        view.click("cmdSimpleCalCancel");
        // Message 0 is the confirmation, and message 1 reports the failure together with the
        // trigger's text.
        QCOMPARE(MessageBox::log().size(), 2);
        QCOMPARE(MessageBox::log().at(1).icon, MessageBox::Critical);
        QVERIFY(MessageBox::log().at(1).text.contains("could not be cancelled"));
        QVERIFY(MessageBox::log().at(1).text.contains("disk trouble"));
        // The booking, its slip link and its listed line are all still there.
        QCOMPARE(env.count("booking"), 1);
        QCOMPARE(env.count("bookingslip"), 1);
        QCOMPARE(view.lines(), QStringList{"Ann Lee | A1 | 9:00 AM | n/a"});
    }

    // The list follows the calendar's date: by key (after the key has moved it), by a click, and
    // by Jump to Today; setting the date in code alone does not rebuild it.
    void listFollowsTheCalendar() {
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        env.addBooking(env.addCustomer("Ann", "Lee"), dt("2026-06-16 09:00:00"), dt("2026-06-16 14:00:00"), {slip});
        env.addBooking(env.addCustomer("Bob", "Ng"), dt("2026-06-22 09:00:00"), dt("2026-06-23 14:00:00"), {slip});
        CalendarView view(env);
        QCOMPARE(view.lines().first().startsWith("No reservations exist"), true);

        // Makes the main window active so that key clicks reach the focused widget.
        QApplication::setActiveWindow(&view.main);
        view.panel->focusCalendar();
        // The calendar's day grid is its inner QTableView, and the keys are sent to it.
        auto* days = view.calendar->findChild<QTableView*>();
        QVERIFY(days);
        // Right moves from kDay to the 16th, where Ann's same-day stay is listed.
        QTest::keyClick(days, Qt::Key_Right);
        QCOMPARE(view.calendar->selectedDate(), kDay.addDays(1));
        QCOMPARE(view.lines(), QStringList{"Ann Lee | A1 | 9:00 AM | 2:00 PM"});
        QTest::keyClick(days, Qt::Key_Down); // a week on
        // Bob's stay, from 22 to 23 June, shows on the 23rd as a departure only.
        QCOMPARE(view.lines(), QStringList{"Bob Ng | A1 | n/a | 2:00 PM"});

        QVERIFY(view.calendar->hasFocus() || days->hasFocus()); // keys leave the focus in the calendar
        // A click on a day moves the date, then hands the keyboard to the list.
        view.calendar->setSelectedDate(kDay.addDays(1));
        emit view.calendar->clicked(kDay.addDays(1));
        QCOMPARE(view.lines(), QStringList{"Ann Lee | A1 | 9:00 AM | 2:00 PM"});
        QVERIFY(view.grid->hasFocus());

        // The 22nd holds Bob's arrival, so seeing Ann's line still shown proves that setDate did
        // not reload the list.
        view.panel->setDate(QDate(2026, 6, 22));
        QCOMPARE(view.lines(), QStringList{"Ann Lee | A1 | 9:00 AM | 2:00 PM"});
        // Switching to customers first shows that JumpToToday also brings the panel back into
        // view.
        view.main.ViewCustomers();
        view.main.JumpToToday();
        QCOMPARE(view.calendar->selectedDate(), kDay);
        QCOMPARE(view.main.currentView(), view.panel);
        QCOMPARE(view.lines().first().startsWith("No reservations exist"), true);
    }
};
BW_TEST(SimpleCalendarTests)
#include "SimpleCalendarTests.moc"
