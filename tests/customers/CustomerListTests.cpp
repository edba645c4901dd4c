/*
 * Tests the customer list in the main window. CustomerView starts the main window through TestEnv,
 * switches it to customers, and finds the CustomerGrid "gcust" in the panel. The grid counts a
 * heading as row 0, so customer lines start at 1, rowValue gives each line's customer id, and cell
 * moves back one row into the model. Message boxes are scripted with MessageBox::setNextAnswer and
 * checked through MessageBox::log, while Modal::enqueue supplies the code that drives the next
 * dialog. Deletion depends on a customer's bookings relative to the clock that setToday fixes.
 */
#include "customers/ui/CustomerGrid.h"
#include "customers/ui/CustomerPanel.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Shown when a booking ends at or after the start of today.
const char* kListRefusal = "This customer has future reservations and can not be deleted. To delete this customer "
                           "first delete all reservations in the future.";
// Asked once when the customer has only past bookings.
const char* kPastQuestion = "Deleting this customer will also remove all past reservations. This would affect "
                            "historic reports. Are you sure you want to delete this customer?";

// Every test here runs on 15 June 2026 at 10:00 (set after the TestEnv, which releases the clock).
void setToday() {
    // Every date in the deletion rows below is measured against this instant.
    Clock::setNow(dt("2026-06-15 10:00:00"));
}

// The customer view of a loaded main window.
struct CustomerView {
    // main is held by reference only, so a CustomerView must not be used after its TestEnv is
    // gone.
    explicit CustomerView(TestEnv& env) : main(env.startMain()) {
        main.ViewCustomers();
        panel = main.picCustomers();
        grid = panel->findChild<CustomerGrid*>("gcust");
    }
    // Grid row 1 reads model row 0, the first customer. A null column reads back as an empty
    // QString.
    QString cell(int gridRow, int column) const { return grid->model()->index(gridRow - 1, column).data().toString(); }
    void click(const char* button) const {
        auto* b = panel->findChild<QPushButton*>(button);
        // A missing button fails the test, and QVERIFY returns from click without clicking.
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    frmMain& main;
    CustomerPanel* panel = nullptr;
    CustomerGrid* grid = nullptr;
};
} // namespace

class CustomerListTests : public QObject {
    Q_OBJECT
private slots:
    // Empty and null second lines must both show the first line alone, with no trailing comma.
    void columnsJoinTheAddressAndKeepNulls_data() {
        QTest::addColumn<QVariant>("line2");
        QTest::addColumn<QString>("shown");
        QTest::newRow("second line") << QVariant("Unit 4") << "1 Quay St, Unit 4";
        QTest::newRow("empty second line") << QVariant("") << "1 Quay St";
        QTest::newRow("null second line") << QVariant() << "1 Quay St";
    }
    void columnsJoinTheAddressAndKeepNulls() {
        QFETCH(QVariant, line2);
        QFETCH(QString, shown);
        TestEnv env;
        setToday();
        const qint64 id = env.addCustomer("Ann", "Lee", {{"Address1", "1 Quay St"}, {"Address2", line2}});
        CustomerView view(env);
        // Two rows means the heading plus the one customer.
        QCOMPARE(view.grid->rowsInGrid(), 2);
        QCOMPARE(view.cell(1, 0), QString("Ann Lee"));
        QCOMPARE(view.cell(1, 1), shown);
        QCOMPARE(view.cell(1, 2), QString()); // null post code
        QCOMPARE(view.cell(1, 3), QString()); // null phone
        QCOMPARE(view.grid->rowValue(1), id);
        // The heading row carries 0, not a customer id.
        QCOMPARE(view.grid->rowValue(0), 0);
        const QStringList headings = {"Name", "Address", "Postcode", "Phone"};
        for (int c = 0; c < 4; ++c)
            QCOMPARE(view.grid->model()->headerData(c, Qt::Horizontal).toString(), headings.at(c));
    }

    void listedByLastThenFirstName() {
        TestEnv env;
        setToday();
        env.addCustomer("Zoe", "Smith");
        env.addCustomer("Bob", "Adams");
        env.addCustomer("al", "smith"); // the engine orders names without regard to case
        env.addCustomer("Cy", "Brown");
        CustomerView view(env);
        QStringList names;
        for (int r = 1; r < view.grid->rowsInGrid(); ++r)
            names << view.cell(r, 0);
        // "al smith" comes before "Zoe Smith" because, within the shared last name, "al" sorts
        // before "Zoe" when case is ignored.
        QCOMPARE(names, QStringList({"Bob Adams", "Cy Brown", "al smith", "Zoe Smith"}));
        // The first customer line, not the heading, is current after loading.
        QCOMPARE(view.grid->currentGridRow(), 1);
    }

    void addressColumnTakesTheSpareWidth() {
        TestEnv env;
        setToday();
        CustomerView view(env);
        view.main.resize(1000, 700);
        // Pending events are processed so the first size is laid out before its width is read.
        QTest::qWait(0);
        const int before = view.grid->columnWidth(1);
        view.main.resize(1200, 700);
        // QTRY_VERIFY polls until its timeout, because the column may widen only after later
        // events.
        QTRY_VERIFY(view.grid->columnWidth(1) > before);
    }

    // The grid reads the texts of the lines it shows, a block at a time, and forgets them again
    // on a long scroll: every line must still show its own customer.
    void everyLineOfALargeListShowsItsOwnCustomer() {
        TestEnv env;
        setToday();
        constexpr int kCustomers = 5000;
        {
            // One transaction holds all 5000 inserts, and commit must succeed.
            Transaction tx(env.db());
            // Customers are inserted from 05000 down to 00001. The list is sorted by name, so row
            // r shows number r and the customer inserted last sits at the top.
            for (int i = kCustomers; i >= 1; --i) {
                // Zero padding makes text order match number order; for example, 42 becomes
                // "00042".
                const QString n = QString::number(i).rightJustified(5, '0');
                env.addCustomer("F" + n, "L" + n, {{"Phone", "P" + n}});
            }
            QVERIFY(tx.commit());
        }
        CustomerView view(env);
        QCOMPARE(view.grid->rowsInGrid(), kCustomers + 1);
        // Rows are visited far apart and out of order, then row 1 again, so lines read at
        // different times must each still match their own customer.
        for (int row : {1, 4000, kCustomers, 2, 64, 65, 4097, 1}) {
            const QString n = QString::number(row).rightJustified(5, '0');
            QCOMPARE(view.cell(row, 0), "F" + n + " L" + n);
            QCOMPARE(view.cell(row, 3), "P" + n);
        }
        for (int row = 1; row <= kCustomers; ++row)
            QCOMPARE(view.grid->rowValue(row), qint64(kCustomers + 1 - row));
        for (int row = 1; row <= kCustomers; ++row)
            QCOMPARE(view.cell(row, 0).mid(1, 5), QString::number(row).rightJustified(5, '0'));
        // A refresh after a change shows the change, not what was read before.
        env.db().exec("UPDATE customer SET Phone = 'new' WHERE id = ?", {view.grid->rowValue(1)});
        // The refresh asks for row 1 with no customer id.
        view.panel->RefreshCustomerScreen(1, 0);
        QCOMPARE(view.cell(1, 3), QString("new"));
    }

    void selectionRules() {
        TestEnv env;
        setToday();
        const qint64 a = env.addCustomer("A", "Able");
        const qint64 b = env.addCustomer("B", "Baker");
        env.addCustomer("C", "Cole");
        CustomerView view(env);
        // The customer's own line wins over the row number.
        view.panel->RefreshCustomerScreen(3, b);
        QCOMPARE(view.grid->currentRowValue(), b);
        // Baker is the second line, which is model row 1 of the selection model.
        QVERIFY(view.grid->selectionModel()->isRowSelected(1, {}));
        // A customer that is not listed leaves the row number.
        view.panel->RefreshCustomerScreen(1, 999);
        // Row 1 holds Able.
        QCOMPARE(view.grid->currentRowValue(), a);
        // Past the end: the last line.
        view.panel->RefreshCustomerScreen(9, 0);
        // A row past the last line settles on grid row 3, the last of the three customers.
        QCOMPARE(view.grid->currentGridRow(), 3);
    }

    void emptyListLeavesTheHeadingRowCurrent() {
        TestEnv env;
        setToday();
        CustomerView view(env);
        QCOMPARE(view.grid->rowsInGrid(), 1);
        // With no customers, the heading row 0 is current.
        QCOMPARE(view.grid->currentGridRow(), 0);
        // Nothing to open or delete: no dialog, no message.
        view.click("cmdEditCustomer");
        view.click("cmdDeleteCustomer");
        // Neither button shows a message on the empty list.
        QCOMPARE(MessageBox::log().size(), 0);
    }

    // Around "today" 2026-06-15 10:00: which bookings keep a customer, which are asked about.
    void deletionRulesAroundToday_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("refused");
        // The boundary is the start of today, not the 10:00 clock time. A booking ending at
        // 00:00:00 today is refused, and one ending at 23:59:59 yesterday is past.
        QTest::newRow("departs today at 14:00") << "2026-06-10 09:00:00"
                                                << "2026-06-15 14:00:00" << true;
        QTest::newRow("departed at midnight today") << "2026-06-10 09:00:00"
                                                    << "2026-06-15 00:00:00" << true;
        QTest::newRow("arrives later today") << "2026-06-15 16:00:00"
                                             << "2026-06-16 14:00:00" << true;
        QTest::newRow("arrives next year") << "2027-01-10 09:00:00"
                                           << "2027-01-12 14:00:00" << true;
        QTest::newRow("departed last night") << "2026-06-10 09:00:00"
                                             << "2026-06-14 23:59:59" << false;
        QTest::newRow("long past") << "2024-03-01 09:00:00"
                                   << "2024-03-05 14:00:00" << false;
    }
    void deletionRulesAroundToday() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, refused);
        TestEnv env;
        setToday();
        const qint64 slip = env.addSlip("A1");
        const qint64 id = env.addCustomer("Ann", "Lee");
        // Each row gives one booking, linked to the single slip.
        env.addBooking(id, dt(qPrintable(from)), dt(qPrintable(to)), {slip});
        CustomerView view(env);
        // An answer is queued only in the past case; a refused delete shows just an OK box.
        if (!refused)
            MessageBox::setNextAnswer(MessageBox::Yes);
        view.click("cmdDeleteCustomer");
        // Either path shows exactly one message.
        QCOMPARE(MessageBox::log().size(), 1);
        const MessageBox::Shown shown = MessageBox::log().first();
        if (refused) {
            QCOMPARE(shown.text, QString(kListRefusal));
            QCOMPARE(shown.title, QString("Can not delete customer."));
            QCOMPARE(shown.icon, MessageBox::Critical);
            QCOMPARE(shown.buttons, MessageBox::Buttons(MessageBox::Ok));
            QCOMPARE(env.count("customer"), 1);
            QCOMPARE(env.count("booking"), 1);
            // A refused delete keeps the customer, the booking and its slip link.
            QCOMPARE(env.count("bookingslip"), 1);
        } else {
            QCOMPARE(shown.text, QString(kPastQuestion));
            QCOMPARE(shown.title, QString("Confirm customer deletion."));
            QCOMPARE(shown.icon, MessageBox::Question);
            QCOMPARE(shown.buttons, MessageBox::Buttons(MessageBox::Yes | MessageBox::No | MessageBox::Cancel));
            QCOMPARE(env.count("customer"), 0);
            QCOMPARE(env.count("booking"), 0);
            // A confirmed delete removes the customer, the booking and the bookingslip row
            // together.
            QCOMPARE(env.count("bookingslip"), 0);
        }
    }

    void noOrCancelChangesNothing_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(MessageBox::No);
        QTest::newRow("Cancel") << int(MessageBox::Cancel);
    }
    void noOrCancelChangesNothing() {
        QFETCH(int, answer);
        TestEnv env;
        setToday();
        const qint64 slip = env.addSlip("A1");
        const qint64 id = env.addCustomer("Ann", "Lee");
        env.addBooking(id, dt("2025-01-01 09:00:00"), dt("2025-01-03 14:00:00"), {slip});
        env.addBooking(id, dt("2025-02-01 09:00:00"), dt("2025-02-03 14:00:00"), {slip});
        CustomerView view(env);
        // The data column holds an int, so it is cast back to a button here.
        MessageBox::setNextAnswer(MessageBox::Button(answer));
        view.click("cmdDeleteCustomer");
        QCOMPARE(MessageBox::log().size(), 1); // asked once for both past bookings
        QCOMPARE(env.count("customer"), 1);
        QCOMPARE(env.count("booking"), 2);
        QCOMPARE(env.count("bookingslip"), 2);
        // The customer stays current after the declined delete.
        QCOMPARE(view.grid->currentRowValue(), id);
    }

    void deletionLeavesNothingOfTheCustomerBehind() {
        TestEnv env;
        setToday();
        const qint64 s1 = env.addSlip("A1");
        const qint64 s2 = env.addSlip("A2");
        const qint64 gone = env.addCustomer("Ann", "Lee");
        const qint64 kept = env.addCustomer("Bob", "Moss");
        // Ann's first booking links both slips and her second links s1, so she owns three
        // bookingslip rows and Bob owns one.
        env.addBooking(gone, dt("2025-01-01 09:00:00"), dt("2025-01-03 14:00:00"), {s1, s2});
        env.addBooking(gone, dt("2025-05-01 09:00:00"), dt("2025-05-03 14:00:00"), {s1});
        const qint64 other = env.addBooking(kept, dt("2025-02-01 09:00:00"), dt("2025-02-03 14:00:00"), {s2});
        CustomerView view(env);
        view.grid->makeCurrent(1); // Lee before Moss
        MessageBox::setNextAnswer(MessageBox::Yes);
        view.click("cmdDeleteCustomer");
        // The customer row and all of Ann's bookings are gone.
        QCOMPARE(env.db().scalar("SELECT count(*) FROM customer WHERE id = ?", {gone}).toInt(), 0);
        QCOMPARE(env.db().scalar("SELECT count(*) FROM booking WHERE customerid = ?", {gone}).toInt(), 0);
        // Only the other customer's booking keeps its slip link.
        QCOMPARE(env.db().scalar("SELECT count(*) FROM bookingslip").toInt(), 1);
        QCOMPARE(env.db().scalar("SELECT bookingid FROM bookingslip").toLongLong(), other);
        QCOMPARE(view.grid->rowsInGrid(), 2);
        // With one customer left, Bob's line is current.
        QCOMPARE(view.grid->currentRowValue(), kept);
    }

    void customerWithoutBookingsGoesAtOnce() {
        TestEnv env;
        setToday();
        env.addCustomer("Ann", "Lee");
        CustomerView view(env);
        view.click("cmdDeleteCustomer");
        QCOMPARE(MessageBox::log().size(), 0);
        QCOMPARE(env.count("customer"), 0);
        // The only customer gone: the heading row is current.
        QCOMPARE(view.grid->rowsInGrid(), 1);
        // Grid row 0 is current again.
        QCOMPARE(view.grid->currentGridRow(), 0);
    }

    void selectionAfterDeletion_data() {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("selected");
        // Deleting grid row 2 (Baker) moves Cole up into row 2.
        QTest::newRow("middle: the next line takes its row") << 2 << "C Cole";
        QTest::newRow("last: the new last line") << 3 << "B Baker";
    }
    void selectionAfterDeletion() {
        QFETCH(int, deleted);
        QFETCH(QString, selected);
        TestEnv env;
        setToday();
        env.addCustomer("A", "Able");
        env.addCustomer("B", "Baker");
        env.addCustomer("C", "Cole");
        CustomerView view(env);
        view.grid->makeCurrent(deleted);
        // These customers have no bookings, so no question is asked.
        view.click("cmdDeleteCustomer");
        // Three rows means the heading plus the two customers that remain.
        QCOMPARE(view.grid->rowsInGrid(), 3);
        QCOMPARE(view.cell(view.grid->currentGridRow(), 0), selected);
    }

    void addAndEditThroughTheDetailsDialog() {
        TestEnv env;
        setToday();
        env.addCustomer("Zed", "Zulu");
        CustomerView view(env);
        // The queued code runs against the next modal dialog, which is the one cmdCreateCustomer
        // opens below.
        Modal::enqueue([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Customer Details"));
            // A new customer opens with an empty first name.
            QVERIFY(d.findChild<QLineEdit*>("txtFirstname")->text().isEmpty());
            d.findChild<QLineEdit*>("txtFirstname")->setText("Ann");
            d.findChild<QLineEdit*>("txtLastname")->setText("Lee");
            QTest::mouseClick(d.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        });
        view.click("cmdCreateCustomer");
        // No code is left in the queue, which shows the dialog opened and was driven.
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(view.grid->rowsInGrid(), 3);
        QCOMPARE(view.cell(1, 0), QString("Ann Lee"));

        // View/Edit on the second line: Ann O'Neil is stored with her apostrophe.
        view.grid->makeCurrent(1);
        const qint64 ann = view.grid->currentRowValue();
        Modal::enqueue([](QDialog& d) {
            QCOMPARE(d.findChild<QLineEdit*>("txtFirstname")->text(), QString("Ann"));
            d.findChild<QLineEdit*>("txtLastname")->setText("O'Neil");
            QTest::mouseClick(d.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        });
        view.click("cmdEditCustomer");
        QCOMPARE(env.db().scalar("SELECT LastName FROM customer WHERE id = ?", {ann}).toString(), QString("O'Neil"));
        // The grid is reloaded after the edit and shows the new last name.
        QCOMPARE(view.cell(1, 0), QString("Ann O'Neil"));
        // The edited customer's line stays current.
        QCOMPARE(view.grid->currentGridRow(), 1);
    }
};
BW_TEST(CustomerListTests)
#include "CustomerListTests.moc"
