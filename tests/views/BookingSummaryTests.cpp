/*
 * Checks the booking summary dialog that the main window opens: what it shows for a full booking
 * and for missing pieces, and where its Edit, Cancel and close controls lead. Each test builds a
 * TestEnv, adds fixtures, and starts the main window with the clock fixed by start(). It then
 * queues a handler with Modal::enqueue, which runs while the dialog is open, copies its texts into
 * a Shown and clicks its buttons. After the opening call returns, the test checks the copied
 * values, the Desktop and MessageBox records, the commandRun signal and the rows left in the
 * database. A Modal::pending() of 0 shows the queued handler was used.
 */
#include "booking/ui/BookingWizard.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/ui/SimpleCalendarPanel.h"
#include "views/ui/frmBookingSummary.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {
// The dialog's texts copied while it is open, because the checks run only after the modal call has
// returned.
struct Shown {
    QString dates, contact, guests, notes, title;
    bool notesReadOnly = false;
};

// Finds each widget by object name, so a widget renamed in the dialog must be renamed here too.
Shown read(QDialog& d) {
    Shown s;
    s.title = d.windowTitle();
    s.dates = d.findChild<QLabel*>("lblConfirmDates")->text();
    s.contact = d.findChild<QLabel*>("lblConfirmContact")->text();
    s.guests = d.findChild<QLabel*>("lblConfirmAdultsChildren")->text();
    auto* notes = d.findChild<QPlainTextEdit*>("txtBookingNotes");
    s.notes = notes->toPlainText();
    s.notesReadOnly = notes->isReadOnly();
    return s;
}

// The main window on 15 June 2026, whose bookings the tests use.
frmMain& start(TestEnv& env) {
    // The clock is set before the window is built, so the arrivals view is made for 15 June and
    // the fixtures' bookings on that day appear in it.
    Clock::setNow(dt("2026-06-15 10:00:00"));
    return env.startMain();
}

// A failed QVERIFY returns only from this helper, so the caller goes on; the test is still
// reported as failed.
void click(QDialog& d, const char* name) {
    auto* button = d.findChild<QPushButton*>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}
} // namespace

class BookingSummaryTests : public QObject {
    Q_OBJECT
private slots:
    // A booking with every contact field filled, opened from the arrivals panel's summary button
    // and closed with Close.
    void showsTheBookingAndOpensItsMail() {
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        // Name and business hold apostrophes and a non-ASCII letter, and Address2 is empty, so the
        // contact line shows how an empty part still keeps its ", " separator.
        const qint64 customer = env.addCustomer("Seán", "O'Neil",
                                                {{"BusinessName", "O'Neil Boat Hire"},
                                                 {"Address1", "1 Quay St"},
                                                 {"Address2", ""},
                                                 {"City", "Cowes"},
                                                 {"State", "Isle of Wight"},
                                                 {"PostCode", "PO31 7AA"},
                                                 {"Country", "United Kingdom"},
                                                 {"Phone", "01983 123456"},
                                                 {"Email", "sean.oneil@example.com"}});
        env.addBooking(customer, dt("2026-06-15 09:00:00"), dt("2026-06-17 14:00:00"), {slip},
                       {{"NoAdults", 2}, {"NoKids", 1}, {"Notes", "Owner's dog aboard\nCall on VHF 16"}});
        frmMain& main = start(env);
        Shown shown;
        // Clicking the email label must open mail through Desktop while the dialog stays open;
        // Close then ends the modal call.
        Modal::enqueue([&](QDialog& d) {
            shown = read(d);
            QTest::mouseClick(d.findChild<QLabel*>("lblEmail"), Qt::LeftButton);
            QVERIFY(d.isVisible()); // the link leaves the window open
            click(d, "cmdClose");
        });
        // Close runs no command, so the spy must stay empty.
        QSignalSpy commands(&main, &frmMain::commandRun);
        QTest::mouseClick(main.picArrivals()->findChild<QPushButton*>("cmdSimpleCalShowSummary"), Qt::LeftButton);
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(shown.title, QString("Reservation Summary"));
        // Dates use the US short form because the test program fixes the locale to English (United
        // States): 09:00 gives "9:00 AM" and 14:00 gives "2:00 PM".
        QCOMPARE(shown.dates, QString("Booking from 6/15/2026 9:00 AM to 6/17/2026 2:00 PM"));
        // Layout traced from the expected text: business, first and last name; then Address1,
        // Address2, City and State joined by ", ", a space, PostCode, ". " and Country; then "ph:
        // ", phone, a space and email.
        QCOMPARE(shown.contact, QString("O'Neil Boat Hire Seán O'Neil\n1 Quay St, , Cowes, Isle of Wight PO31 7AA. "
                                        "United Kingdom\nph: 01983 123456 sean.oneil@example.com"));
        // "Children" stays plural even for one child.
        QCOMPARE(shown.guests, QString("2 Adults and 1 Children"));
        QCOMPARE(shown.notes, QString("Owner's dog aboard\nCall on VHF 16"));
        QVERIFY(shown.notesReadOnly);
        // In test mode Desktop records the open instead of launching a mail program.
        QCOMPARE(Desktop::calls(), QStringList{"open mailto:sean.oneil@example.com"});
        QCOMPARE(commands.count(), 0);
        QCOMPARE(env.count("booking"), 1);
    }

    // Missing pieces leave their lines blank instead of failing.
    void missingPieces_data() {
        // kind picks the customer case: "none" books customer 0, "gone" books an id with no row,
        // "plain" books a customer with only names, and "nothing" opens booking 0.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("dates");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("guests");
        QTest::newRow("no customer") << "none"
                                     << "Booking from 6/15/2026 9:00 AM to 6/16/2026 2:00 PM"
                                     << ""
                                     << "0 Adults and 0 Children";
        QTest::newRow("customer gone") << "gone"
                                       << "Booking from 6/15/2026 9:00 AM to 6/16/2026 2:00 PM"
                                       << ""
                                       << "0 Adults and 0 Children";
        // The fixture sets only the names, so each empty part keeps its separators: "" + " Ann
        // Lee", then ", , ,  . " from the five empty address parts, then "ph: " + "" + " " + "".
        QTest::newRow("no business, nulls") << "plain"
                                            << "Booking from 6/15/2026 9:00 AM to 6/16/2026 2:00 PM"
                                            << " Ann Lee\n, , ,  . \nph:  "
                                            << "0 Adults and 0 Children";
        // With no booking even the dates and guest line are blank, and the dialog still opens.
        QTest::newRow("no such booking") << "nothing"
                                         << ""
                                         << ""
                                         << "";
    }
    void missingPieces() {
        QFETCH(QString, kind);
        QFETCH(QString, dates);
        QFETCH(QString, contact);
        QFETCH(QString, guests);
        TestEnv env;
        // 4242 is an id that no customer row has, so the booking points at nothing.
        const qint64 customer = kind == "none" ? 0 : kind == "gone" ? 4242 : env.addCustomer("Ann", "Lee");
        // No guest counts are given, and the expected text shows them as 0.
        const qint64 booking = env.addBooking(customer, dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"));
        frmMain& main = start(env);
        Shown shown;
        Modal::enqueue([&](QDialog& d) {
            shown = read(d);
            QTest::mouseClick(d.findChild<QLabel*>("lblEmail"), Qt::LeftButton);
            // Escape closes the dialog without choosing anything.
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        // Calls the summary directly instead of through a grid, so booking 0 can be asked for.
        main.ShowBookingSummary(kind == "nothing" ? 0 : booking);
        QCOMPARE(shown.dates, dates);
        QCOMPARE(shown.contact, contact);
        QCOMPARE(shown.guests, guests);
        QCOMPARE(shown.notes, QString());
        // The email link opens "mailto:" even when there is no address.
        QCOMPARE(Desktop::calls(), QStringList{"open mailto:"});
        // Nothing chosen, so the main window stays on the arrivals view.
        QCOMPARE(main.currentView(), static_cast<QWidget*>(main.picArrivals()));
    }

    // A double click on the first arrivals row opens the summary; Edit must switch the main window
    // to the booking wizard on that booking, at its first step.
    void editAnswersOneAndOpensTheWizard() {
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        const qint64 booking =
            env.addBooking(env.addCustomer("Ann", "Lee"), dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"), {slip});
        frmMain& main = start(env);
        Modal::enqueue([](QDialog& d) { click(d, "cmdEdit"); });
        QSignalSpy commands(&main, &frmMain::commandRun);
        auto* grid = main.picArrivals()->findChild<QTableView*>("gArrivals");
        const QPoint at = grid->visualRect(grid->model()->index(0, 0)).center();
        // One press and then the double click, in the order an operator's double click arrives.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(main.currentView(), static_cast<QWidget*>(main.picBooking()));
        QCOMPARE(main.picBooking()->bookingId(), booking);
        QCOMPARE(main.picBooking()->currentStep(), 0);
        // The first argument of the first commandRun names the command run.
        QCOMPARE(commands.value(0).value(0).toString(), QString("EditBooking"));
        // Editing adds no booking.
        QCOMPARE(env.count("booking"), 1);
    }

    // "Cancel Booking" asks first; No leaves the window open and nothing chosen, Yes cancels.
    void cancelAsksFirst() {
        // Two bookings for one customer: the cancelled one holds A1 and B1, the other holds C1.
        // They show what a cancel removes and what it must leave.
        TestEnv env;
        const qint64 a = env.addSlip("A1");
        const qint64 b = env.addSlip("B1");
        const qint64 keep = env.addSlip("C1");
        const qint64 ann = env.addCustomer("Ann", "Lee");
        const qint64 booking = env.addBooking(ann, dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"), {a, b});
        env.addBooking(ann, dt("2026-06-15 10:00:00"), dt("2026-06-16 14:00:00"), {keep});
        frmMain& main = start(env);
        // Moves off the arrivals view first, so the checks at the end show that the cancel itself
        // brought the calendar back.
        main.ViewCustomers();
        auto actionAfterNo = frmBookingSummary::Action::Edit;
        bool openAfterNo = false;
        // The first confirmation is answered No, and the dialog must stay open with no action
        // chosen. The second is answered Yes.
        Modal::enqueue([&](QDialog& d) {
            MessageBox::setNextAnswer(MessageBox::No);
            click(d, "cmdCancel");
            actionAfterNo = static_cast<frmBookingSummary&>(d).action();
            openAfterNo = d.isVisible();
            MessageBox::setNextAnswer(MessageBox::Yes);
            click(d, "cmdCancel");
        });
        main.ShowBookingSummary(booking);
        QCOMPARE(actionAfterNo, frmBookingSummary::Action::Nothing);
        QVERIFY(openAfterNo);
        // One confirmation per click, with the same text each time.
        QCOMPARE(MessageBox::texts(), QStringList({"Are you sure you want to cancel this booking?",
                                                   "Are you sure you want to cancel this booking?"}));
        // The cancelled booking and its slip links are gone, while the other booking's link and
        // the customer remain.
        QCOMPARE(env.db().scalar("SELECT count(*) FROM booking WHERE id = ?", {booking}).toInt(), 0);
        QCOMPARE(env.db().scalar("SELECT count(*) FROM bookingslip WHERE bookingid = ?", {booking}).toInt(), 0);
        QCOMPARE(env.count("bookingslip"), 1);
        QCOMPARE(env.count("customer"), 1);
        // The opener ends on the simple calendar, rebuilt without the booking.
        QCOMPARE(main.currentView(), static_cast<QWidget*>(main.picArrivals()));
        auto* grid = main.picArrivals()->findChild<QTableView*>("gArrivals");
        // Only the kept booking is listed, with C1 in its second column.
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QString("C1"));
    }

    // Closing with the window's close box must act like choosing nothing: no command runs and the
    // booking stays.
    void closeBoxAnswersNothing() {
        TestEnv env;
        // Customer 0: the booking needs no customer row for this check.
        const qint64 booking = env.addBooking(0, dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"));
        frmMain& main = start(env);
        QSignalSpy commands(&main, &frmMain::commandRun);
        auto action = frmBookingSummary::Action::Edit;
        Modal::enqueue([&](QDialog& d) {
            d.close();
            action = static_cast<frmBookingSummary&>(d).action();
        });
        main.ShowBookingSummary(booking);
        QCOMPARE(action, frmBookingSummary::Action::Nothing);
        QCOMPARE(commands.count(), 0);
        QCOMPARE(env.count("booking"), 1);
    }
};
// Registers the class so the shared test main runs it, or runs it alone with -class
// BookingSummaryTests.
BW_TEST(BookingSummaryTests)
#include "BookingSummaryTests.moc"
