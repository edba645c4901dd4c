/*
 * Drives the find-booking dialog against a seeded database and checks what it lists, what it
 * refuses and what it hands on. Marina fixes the clock and seeds one slip, four named customers
 * and seven bookings. search() ticks and fills the date pickers and presses OK, while names() and
 * total() read the result table and the count label back. Tests that go through the main window
 * queue one Modal handler per dialog, in the order the dialogs open, and check that the queue is
 * empty afterwards.
 */
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/ui/SimpleCalendarPanel.h"
#include "views/ui/frmBookingSummary.h"
#include "views/ui/frmFindBooking.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {
// An invalid QDate, the default, means that side of the stay is not searched on.
struct Criteria {
    QDate arriving;
    QDate departing;
};

// Ticks and sets the pickers the criteria name (an invalid date leaves its box unticked) and
// starts the search.
void search(QDialog& d, const Criteria& c) {
    auto* chkArrive = d.findChild<QCheckBox*>(QStringLiteral("chkArrive"));
    auto* chkDepart = d.findChild<QCheckBox*>(QStringLiteral("chkDepart"));
    // A picker is only written when its date is valid, so an unnamed side keeps whatever date it
    // showed; its unticked box below keeps it out of the search.
    if (c.arriving.isValid())
        d.findChild<QDateEdit*>(QStringLiteral("dtArrive"))->setDate(c.arriving);
    if (c.departing.isValid())
        d.findChild<QDateEdit*>(QStringLiteral("dtDepart"))->setDate(c.departing);
    chkArrive->setChecked(c.arriving.isValid());
    chkDepart->setChecked(c.departing.isValid());
    // The search runs within this click, so callers read the results straight after it.
    d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
}

// Reads column 0 of each row in table order, so the comparisons check the order as well as which
// bookings were found.
QStringList names(QDialog& d) {
    auto* gres = d.findChild<QTableWidget*>(QStringLiteral("gres"));
    QStringList result;
    for (int r = 0; r < gres->rowCount(); ++r)
        result << gres->item(r, 0)->text();
    return result;
}

// The count label's text, compared against QString::number of the expected size.
QString total(QDialog& d) {
    return d.findChild<QLabel*>(QStringLiteral("lblTotalCustomers"))->text();
}

// All seven bookings sit on slip A. On 1 September Bob arrives at 00:00, Ann at 09:00 and Cy at
// 23:59; on 3 September Di leaves at 08:00, Ann at 14:00 and Cy at 23:59. Di's first stay arrives
// on 31 August, and Bob leaves on 5 September.
struct Marina {
    TestEnv env;
    qint64 slip = 0;
    qint64 ann = 0, midnight = 0, lastMinute = 0, earlier = 0;
    Marina() {
        // Set in the constructor body, which runs after the env member has been built.
        Clock::setNow(dt("2024-08-20 10:00:00"));
        env.allowRuleBreaches(); // every stay on one slip, as in older files
        slip = env.addSlip(QStringLiteral("A"));
        const qint64 c1 = env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        const qint64 c2 = env.addCustomer(QStringLiteral("Bob"), QStringLiteral("Ray"));
        const qint64 c3 = env.addCustomer(QStringLiteral("Cy"), QStringLiteral("Doe"));
        const qint64 c4 = env.addCustomer(QStringLiteral("Di"), QStringLiteral("Fox"));
        ann = env.addBooking(c1, dt("2024-09-01 09:00:00"), dt("2024-09-03 14:00:00"), {slip});
        midnight = env.addBooking(c2, dt("2024-09-01 00:00:00"), dt("2024-09-05 10:00:00"), {slip});
        lastMinute = env.addBooking(c3, dt("2024-09-01 23:59:00"), dt("2024-09-03 23:59:00"), {slip});
        earlier = env.addBooking(c4, dt("2024-08-31 12:00:00"), dt("2024-09-03 08:00:00"), {slip});
        // Half a minute before midnight counts for neither day.
        env.addBooking(c4, dt("2024-09-01 23:59:30"), dt("2024-09-03 23:59:30"), {slip});
        // No customer row: never found.
        env.addBooking(999, dt("2024-09-01 10:00:00"), dt("2024-09-03 10:00:00"), {slip});
        // Customer id 0 has no row either, so this 11:00 arrival never shows up between Ann and
        // Cy.
        env.addBooking(0, dt("2024-09-01 11:00:00"), dt("2024-09-03 11:00:00"), {slip});
    }
};
} // namespace

class FindBookingTests : public QObject {
    Q_OBJECT
private slots:
    void searchByCriteria_data() {
        QTest::addColumn<QDate>("arriving");
        QTest::addColumn<QDate>("departing");
        QTest::addColumn<QStringList>("found");
        // Bob's midnight arrival comes before Ann's 09:00 one, and Di's 31 August arrival is left
        // out.
        QTest::newRow("arriving 1 September, by arrival time")
            << QDate(2024, 9, 1) << QDate() << QStringList({"Bob Ray", "Ann Lee", "Cy Doe"});
        QTest::newRow("departing 3 September")
            << QDate() << QDate(2024, 9, 3) << QStringList({"Di Fox", "Ann Lee", "Cy Doe"});
        // Bob leaves on the 5th and Di arrived on the 31st, so both criteria together keep only
        // Ann and Cy.
        QTest::newRow("arriving 1st and departing 3rd")
            << QDate(2024, 9, 1) << QDate(2024, 9, 3) << QStringList({"Ann Lee", "Cy Doe"});
        QTest::newRow("arriving 1st and departing 5th")
            << QDate(2024, 9, 1) << QDate(2024, 9, 5) << QStringList({"Bob Ray"});
        // Nobody in the fixture arrives on 2 September.
        QTest::newRow("no matches") << QDate(2024, 9, 2) << QDate() << QStringList();
    }
    void searchByCriteria() {
        QFETCH(QDate, arriving);
        QFETCH(QDate, departing);
        QFETCH(QStringList, found);
        Marina m;
        frmFindBooking window(m.env.context());
        window.show();
        search(window, {arriving, departing});
        QCOMPARE(names(window), found);
        QCOMPARE(total(window), QString::number(found.size()));
        auto* gres = window.findChild<QTableWidget*>(QStringLiteral("gres"));
        // The first match is made current; with no rows there is no current row.
        QCOMPARE(gres->currentRow(), found.isEmpty() ? -1 : 0);
    }

    void rowShowsNameDatesAndKeepsBookingId() {
        Marina m;
        frmFindBooking window(m.env.context());
        window.show();
        auto* gres = window.findChild<QTableWidget*>(QStringLiteral("gres"));
        // Height before any search, to show that the first results make the dialog grow.
        const int collapsed = window.height();
        QVERIFY(gres->isHidden());
        search(window, {QDate(2024, 9, 1), QDate(2024, 9, 5)});
        QVERIFY(gres->isVisible());
        QVERIFY(window.height() > collapsed);
        QStringList headers;
        for (int c = 0; c < gres->columnCount(); ++c)
            headers << gres->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, QStringList({"Name", "Arriving", "Departing", "Boat", ""}));
        QCOMPARE(gres->item(0, 0)->text(), QStringLiteral("Bob Ray"));
        // Bob's midnight arrival is expected as a bare date, and his 10:00 departure with date and
        // time.
        QCOMPARE(gres->item(0, 1)->text(), QStringLiteral("9/1/2024"));
        QCOMPARE(gres->item(0, 2)->text(), QStringLiteral("9/5/2024 10:00:00 AM"));
        // The booking id is carried on the name cell's Qt::UserRole, not in any visible column.
        QCOMPARE(gres->item(0, 0)->data(Qt::UserRole).toLongLong(), m.midnight);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Total matches:"));
    }

    void refusals() {
        Marina m;
        frmFindBooking window(m.env.context());
        window.show();
        // A fresh dialog has no criteria ticked, so OK raises exactly one critical message and
        // leaves the results hidden.
        window.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        QCOMPARE(MessageBox::log().size(), 1);
        QCOMPARE(MessageBox::log().at(0).text,
                 QStringLiteral("No criteria to search by has been entered. Please enter some details and try again."));
        QCOMPARE(MessageBox::log().at(0).icon, MessageBox::Critical);
        QVERIFY(window.findChild<QTableWidget*>(QStringLiteral("gres"))->isHidden());

        // No matches: the header row is all there is to pick.
        search(window, {QDate(2024, 7, 1), QDate()});
        QCOMPARE(total(window), QStringLiteral("0"));
        window.findChild<QPushButton*>(QStringLiteral("cmdEditCustomer"))->click();
        QCOMPARE(MessageBox::texts().last(), QStringLiteral("No reservation has been selected. Select a reservation "
                                                            "to to view or edit and try again."));
        // After the refused edit the dialog stays open and no booking id has been chosen.
        QVERIFY(window.isVisible());
        QCOMPARE(window.chosenBookingId(), qint64(0));
    }

    void pickAndClose() {
        Marina m;
        frmMain& main = m.env.startMain();
        // Close: nothing chosen, no summary.
        Modal::enqueue([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Find Booking"));
            d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        QSignalSpy commands(&main, &frmMain::commandRun);
        main.FindBooking();
        // No pending handlers means the Find dialog opened and used the queued one.
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(commands.size(), 1); // nothing followed Find

        // Picking the second match shows that booking's summary.
        qint64 summaryOf = 0;
        Modal::enqueue([](QDialog& d) {
            search(d, {QDate(2024, 9, 1), QDate()});
            // For arrivals on 1 September the rows run Bob, Ann, Cy, so row 1 is Ann's booking.
            d.findChild<QTableWidget*>(QStringLiteral("gres"))->selectRow(1);
            d.findChild<QPushButton*>(QStringLiteral("cmdEditCustomer"))->click();
        });
        // Captures by reference so that the summary's booking id can be read after FindBooking
        // returns.
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("frmBookingSummary"));
            summaryOf = static_cast<frmBookingSummary&>(d).bookingId();
            d.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        });
        main.FindBooking();
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(summaryOf, m.ann);
        // Viewing a summary and closing it leaves all seven bookings in place.
        QCOMPARE(m.env.count(QStringLiteral("booking")), qint64(7));
    }

    void cancelThroughSummary() {
        Marina m;
        frmMain& main = m.env.startMain();
        // Starts on the advanced calendar so that the later switch to the arrivals view can be
        // seen.
        main.ViewAdvancedCalendar();
        Modal::enqueue([](QDialog& d) {
            // Ann and Cy match, and with no row picked the current first row, Ann's, is the one
            // edited.
            search(d, {QDate(2024, 9, 1), QDate(2024, 9, 3)});
            d.findChild<QPushButton*>(QStringLiteral("cmdEditCustomer"))->click();
        });
        Modal::enqueue([](QDialog& d) {
            // The answer is set before Cancel is clicked, so the confirmation question receives
            // Yes.
            MessageBox::setNextAnswer(MessageBox::Yes);
            d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        main.FindBooking();
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(MessageBox::texts().last(), QStringLiteral("Are you sure you want to cancel this booking?"));
        // The booking row and its bookingslip rows both go, while all four customers stay.
        QCOMPARE(m.env.db().scalar(QStringLiteral("SELECT count(*) FROM booking WHERE id = ?"), {m.ann}).toInt(), 0);
        QCOMPARE(
            m.env.db().scalar(QStringLiteral("SELECT count(*) FROM bookingslip WHERE bookingid = ?"), {m.ann}).toInt(),
            0);
        QCOMPARE(m.env.count(QStringLiteral("booking")), qint64(6));
        QCOMPARE(m.env.count(QStringLiteral("customer")), qint64(4));
        // After the cancellation the main window shows the arrivals panel.
        QCOMPARE(main.currentView(), static_cast<QWidget*>(main.picArrivals()));
    }
};
BW_TEST(FindBookingTests)
#include "FindBookingTests.moc"
