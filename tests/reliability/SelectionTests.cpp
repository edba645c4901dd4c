/*
 * Checks that buttons in the arrivals day list, the customer grid and the find-booking window do
 * nothing once a click below the last row has cleared the visible selection, although the view
 * still keeps a current index. Each test fixes the clock, adds rows through TestEnv, shows the
 * window, clicks the empty space with clickBelowLastRow, then presses buttons. It then checks that
 * no signal fired, no dialog opened, every row survived, and that the day list and find window
 * showed the "no reservation" message.
 */
#include "customers/ui/CustomerGrid.h"
#include "customers/ui/CustomerPanel.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/ui/SimpleCalendarPanel.h"
#include "views/ui/frmFindBooking.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {
// Clicks the empty space under the last line of a grid.
void clickBelowLastRow(QTableView* grid) {
    const int rows = grid->model()->rowCount();
    // The click lands 10 pixels under the last row's bottom edge: with the last row at 60 and 30
    // high, y is 100.
    const int y = grid->rowViewportPosition(rows - 1) + grid->rowHeight(rows - 1) + 10;
    // Fails the test if the rows fill the viewport and leave no empty space to click.
    QVERIFY(y < grid->viewport()->height());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, y));
}

// The one message expected from the day list and the find window.
const QString kNoReservation =
    QStringLiteral("No reservation has been selected. Select a reservation from the Reservation List and try again.");
} // namespace

// A button acts only on the line the operator sees selected.
class SelectionTests : public QObject {
    Q_OBJECT
private slots:
    // Each row names the objectName of one button, so the test runs once per button.
    void dayListButtonsNeedAVisibleSelection_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("edit") << "cmdViewDetails";
        QTest::newRow("summary") << "cmdSimpleCalShowSummary";
        QTest::newRow("cancel") << "cmdSimpleCalCancel";
    }
    void dayListButtonsNeedAVisibleSelection() {
        QFETCH(QString, button);
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        const qint64 a = env.addSlip(QStringLiteral("A"));
        const qint64 c = env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        env.addBooking(c, dt("2024-09-01 09:00:00"), dt("2024-09-03 09:00:00"), {a});
        frmMain& main = env.startMain();
        main.resize(900, 700);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        SimpleCalendarPanel* panel = main.picArrivals();
        auto* grid = panel->findChild<QTableView*>(QStringLiteral("gArrivals"));
        // Before the click, the panel reports the booking as selected.
        QVERIFY(panel->selectedBookingId() > 0);
        clickBelowLastRow(grid);
        QVERIFY(grid->currentIndex().isValid()); // the hidden current row the view keeps
        // The view keeps a current index, but the panel reports -1, and the buttons must go by
        // that.
        QCOMPARE(panel->selectedBookingId(), qint64(-1));
        QSignalSpy edit(panel, &SimpleCalendarPanel::editRequested);
        QSignalSpy summary(panel, &SimpleCalendarPanel::summaryRequested);
        QSignalSpy cancel(panel, &SimpleCalendarPanel::cancelRequested);
        panel->findChild<QPushButton*>(button)->click();
        QCOMPARE(MessageBox::texts(), QStringList{kNoReservation});
        // None of edit, summary or cancel was emitted, whichever button was pressed.
        QCOMPARE(edit.size() + summary.size() + cancel.size(), 0);
        // The booking is still there, so cancel deleted nothing.
        QCOMPARE(env.count(QStringLiteral("booking")), 1);
    }

    void customerButtonsNeedAVisibleSelection() {
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        env.addCustomer(QStringLiteral("Bob"), QStringLiteral("Ray"));
        frmMain& main = env.startMain();
        main.resize(900, 700);
        main.ViewCustomers();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* grid = main.picCustomers()->findChild<CustomerGrid*>(QStringLiteral("gcust"));
        QCOMPARE(grid->currentGridRow(), 1);
        clickBelowLastRow(grid);
        // After the click, the grid reports row 0 with value 0, which delete and edit must treat
        // as no choice.
        QCOMPARE(grid->currentGridRow(), 0);
        QCOMPARE(grid->currentRowValue(), qint64(0));
        main.picCustomers()->findChild<QPushButton*>(QStringLiteral("cmdDeleteCustomer"))->click();
        main.picCustomers()->findChild<QPushButton*>(QStringLiteral("cmdEditCustomer"))->click();
        // Neither delete nor edit opened a dialog the test did not expect.
        QCOMPARE(Modal::unexpectedCount(), 0);
        QCOMPARE(env.count(QStringLiteral("customer")), 2);
    }

    void findBookingNeedsAVisibleSelection() {
        TestEnv env;
        Clock::setNow(dt("2024-09-01 10:00:00"));
        const qint64 c = env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        env.addBooking(c, dt("2024-09-01 09:00:00"), dt("2024-09-03 09:00:00"));
        frmFindBooking find(env.context(), nullptr);
        find.resize(600, 400);
        find.show();
        QVERIFY(QTest::qWaitForWindowExposed(&find));
        // Filters by arrival, then runs the search, which finds the one booking.
        find.findChild<QCheckBox*>(QStringLiteral("chkArrive"))->setChecked(true);
        find.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        auto* gres = find.findChild<QTableWidget*>(QStringLiteral("gres"));
        QCOMPARE(gres->rowCount(), 1);
        clickBelowLastRow(gres);
        // The table's current row stays 0 after the click below it.
        QVERIFY(gres->currentRow() == 0);
        MessageBox::clearLog();
        find.findChild<QPushButton*>(QStringLiteral("cmdEditCustomer"))->click();
        // Pressing edit chose no booking.
        QCOMPARE(find.chosenBookingId(), qint64(0));
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY(MessageBox::log().first().text.startsWith(QStringLiteral("No reservation has been selected.")));
    }
};
// Registers the class with the test runner.
BW_TEST(SelectionTests)
#include "SelectionTests.moc"
