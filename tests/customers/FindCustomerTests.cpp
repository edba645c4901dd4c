/*
 * Drives the Find Customer window the way an operator would: each test builds its own TestEnv
 * book, fills line edits found by object name, clicks buttons through QTest, and then reads the
 * CustomerGrid named gcust and the messages recorded by MessageBox::log. Dialogs opened from the
 * window (Add, Edit, and Find itself from the main window) are answered by handlers queued
 * beforehand with Modal::enqueue. Each handler must be queued before the click that opens its
 * dialog. Row 0 of the grid is the heading row, so customers start at row 1, and rowsInGrid counts
 * the heading too.
 */
#include "customers/ui/CustomerCommands.h"
#include "customers/ui/CustomerGrid.h"
#include "customers/ui/CustomerPanel.h"
#include "customers/ui/frmFindCustomer.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// This must match the window's wording exactly, because the tests compare the message box text
// with it.
const char* kNoCriteria = "No criteria to search by has been entered. Please enter some details and try again.";

// The name must be a button's object name on the form; the lookup goes by that name alone.
void click(QWidget& w, const char* name) {
    QTest::mouseClick(w.findChild<QPushButton*>(name), Qt::LeftButton);
}

// Reads column 0 of every model row in grid order, so the comparisons check the order of the
// result as well as its contents.
QStringList names(CustomerGrid* grid) {
    QStringList result;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        result << grid->model()->index(r, 0).data().toString();
    return result;
}

// A small customer file where every criterion has something to find and something to miss.
void addCustomers(TestEnv& env) {
    // Each customer has only some fields set, so every criterion below hits one or two customers
    // and misses the rest.
    env.addCustomer("Joanne", "Baker", {{"Phone", "02 5550 1111"}, {"PostCode", "3000"}, {"City", "Hobart"}});
    env.addCustomer("Jo", "Carr", {{"Phone", "02 9999 1111"}, {"Email", "jo@carr.example"}});
    env.addCustomer("Tim", "Smith", {{"BusinessName", "Harbour Boats"}, {"Address1", "1 Quay St"}});
    env.addCustomer("Ann", "O'Neil", {{"Phone", "555-1212"}, {"Country", "Ireland"}});
    env.addCustomer("Bea", "Dunn", {{"Address2", "Unit 4"}, {"State", "TAS"}});
}
} // namespace

class FindCustomerTests : public QObject {
    Q_OBJECT
private slots:
    // fieldsAndTexts is a flat list of pairs: a line edit's object name, then the text to type
    // into it.
    void criteriaAreJoinedByOr_data() {
        QTest::addColumn<QStringList>("fieldsAndTexts");
        QTest::addColumn<QStringList>("found");
        // "555" is found inside "02 5550 1111" and "555-1212" but not in "02 9999 1111", so Jo
        // Carr is left out.
        QTest::newRow("phone anywhere") << QStringList{"txtPhone", "555"} << QStringList{"Joanne Baker", "Ann O'Neil"};
        QTest::newRow("first or last name") << QStringList{"txtFirstname", "Jo", "txtLastname", "Smith"}
                                            << QStringList{"Joanne Baker", "Jo Carr", "Tim Smith"};
        QTest::newRow("letter case ignored") << QStringList{"txtLastname", "smi"} << QStringList{"Tim Smith"};
        QTest::newRow("business name") << QStringList{"txtBusinessName", "harbour"} << QStringList{"Tim Smith"};
        QTest::newRow("apostrophe") << QStringList{"txtLastname", "O'Neil"} << QStringList{"Ann O'Neil"};
        // The quotes are taken as plain text, so no last name matches and the result stays empty.
        // The count check at the end also confirms no row was changed.
        QTest::newRow("quote cannot widen the search")
            << QStringList{"txtLastname", "x' OR 'a' LIKE 'a"} << QStringList{};
        // A single space is searched as it stands; only "1 Quay St" holds one among the Address1
        // values.
        QTest::newRow("a lone space matches values holding a space")
            << QStringList{"txtAddress1", " "} << QStringList{"Tim Smith"};
        // Each criterion hits one customer except State "zz", which hits none. Together they give
        // four customers, listed by last name: Baker, Carr, Dunn, O'Neil.
        QTest::newRow("every other column")
            << QStringList{"txtAddress2", "unit", "txtCity",     "hob", "txtState", "zz",
                           "txtCountry",  "irel", "txtPostcode", "300", "txtEmail", "carr"}
            << QStringList{"Joanne Baker", "Jo Carr", "Bea Dunn", "Ann O'Neil"};
        QTest::newRow("no match") << QStringList{"txtFirstname", "Xavier"} << QStringList{};
    }
    void criteriaAreJoinedByOr() {
        QFETCH(QStringList, fieldsAndTexts);
        QFETCH(QStringList, found);
        TestEnv env;
        addCustomers(env);
        frmFindCustomer find(env.context());
        // Stops at the last whole pair, so an odd trailing entry is ignored.
        for (int i = 0; i + 1 < fieldsAndTexts.size(); i += 2)
            find.findChild<QLineEdit*>(fieldsAndTexts.at(i))->setText(fieldsAndTexts.at(i + 1));
        click(find, "cmdOk");
        auto* grid = find.findChild<CustomerGrid*>("gcust");
        QCOMPARE(names(grid), found);
        QCOMPARE(find.findChild<QLabel*>("lblTotalCustomers")->text(), QString::number(found.size()));
        // A non-empty result selects its first customer (row 1); an empty one leaves the heading
        // row (0) current.
        QCOMPARE(grid->currentGridRow(), found.isEmpty() ? 0 : 1);
        QCOMPARE(MessageBox::log().size(), 0);
        QCOMPARE(env.count("customer"), 5);
    }

    // The first click with nothing entered raises the critical message. Then "Jo" finds two
    // customers. Clearing the field and clicking again raises the message a second time but leaves
    // those two rows in place.
    void noCriteriaKeepsTheLastResult() {
        TestEnv env;
        addCustomers(env);
        frmFindCustomer find(env.context());
        click(find, "cmdOk");
        QCOMPARE(MessageBox::log().size(), 1);
        QCOMPARE(MessageBox::log().first().text, QString(kNoCriteria));
        QCOMPARE(MessageBox::log().first().icon, MessageBox::Critical);
        auto* first = find.findChild<QLineEdit*>("txtFirstname");
        first->setText("Jo");
        click(find, "cmdOk");
        first->clear();
        click(find, "cmdOk");
        QCOMPARE(MessageBox::log().size(), 2);
        QCOMPARE(names(find.findChild<CustomerGrid*>("gcust")), QStringList({"Joanne Baker", "Jo Carr"}));
    }

    void opensShortAndGrowsWithTheFirstSearch() {
        TestEnv env;
        addCustomers(env);
        frmFindCustomer find(env.context());
        QCOMPARE(find.windowTitle(), QString("Find Customer"));
        find.show();
        auto* grid = find.findChild<CustomerGrid*>("gcust");
        // The grid stays hidden until the first search.
        QVERIFY(!grid->isVisible());
        const int shortHeight = find.height();
        auto* phone = find.findChild<QLineEdit*>("txtPhone");
        phone->setText("555");
        QTest::keyClick(phone, Qt::Key_Return); // Enter starts the search
        QVERIFY(grid->isVisible());
        // Two customers match "555", plus the heading row, gives 3.
        QCOMPARE(grid->rowsInGrid(), 3);
        QVERIFY(find.height() > shortHeight + 100);
        // The operator's own larger size stays on later searches.
        find.resize(find.width(), find.height() + 150);
        const int enlarged = find.height();
        click(find, "cmdOk");
        QCOMPARE(find.height(), enlarged);
    }

    void deletingTheThirdOfFiveSelectsTheNewThird() {
        TestEnv env;
        // The clock is pinned so the deletion check does not depend on today's date.
        Clock::setNow(dt("2026-06-15 10:00:00"));
        for (const char* last : {"Ames", "Bell", "Cole", "Dale", "Eyre"})
            env.addCustomer("Sam", last);
        frmFindCustomer find(env.context());
        find.findChild<QLineEdit*>("txtFirstname")->setText("Sam");
        click(find, "cmdOk");
        auto* grid = find.findChild<CustomerGrid*>("gcust");
        // Row 3 is Sam Cole, because row 0 is the heading. After the deletion, row 3 holds Sam
        // Dale and stays current.
        grid->makeCurrent(3);
        click(find, "cmdDeleteCustomer");
        QCOMPARE(names(grid), QStringList({"Sam Ames", "Sam Bell", "Sam Dale", "Sam Eyre"}));
        QCOMPARE(grid->currentGridRow(), 3);
        QCOMPARE(find.findChild<QLabel*>("lblTotalCustomers")->text(), QString("4"));
    }

    void refusalUsesThisWindowsWording() {
        TestEnv env;
        Clock::setNow(dt("2026-06-15 10:00:00"));
        const qint64 id = env.addCustomer("Ann", "Lee");
        // The booking ends at 14:00 on the pinned day, after the clock's 10:00, so it counts as a
        // future reservation and blocks the deletion.
        env.addBooking(id, dt("2026-06-10 09:00:00"), dt("2026-06-15 14:00:00"));
        frmFindCustomer find(env.context());
        find.findChild<QLineEdit*>("txtLastname")->setText("Lee");
        click(find, "cmdOk");
        click(find, "cmdDeleteCustomer");
        QCOMPARE(MessageBox::log().size(), 1);
        QCOMPARE(MessageBox::log().first().text,
                 QString("This customer has future reservations and can not be deleted. To delete this customer "
                         "first delete all their future reservations."));
        QCOMPARE(MessageBox::log().first().title, QString("Can not delete customer."));
        QCOMPARE(env.count("customer"), 1);
    }

    void addAndEditSearchAgainWithTheFieldsAsTheyStand() {
        TestEnv env;
        addCustomers(env);
        frmFindCustomer find(env.context());
        auto* grid = find.findChild<CustomerGrid*>("gcust");
        find.findChild<QLineEdit*>("txtFirstname")->setText("Jo");
        click(find, "cmdOk");
        // A new Jo appears in the result at once.
        Modal::enqueue([](QDialog& d) {
            d.findChild<QLineEdit*>("txtFirstname")->setText("Jon");
            d.findChild<QLineEdit*>("txtLastname")->setText("Able");
            QTest::mouseClick(d.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        });
        click(find, "cmdCreateCustomer");
        QCOMPARE(names(grid), QStringList({"Jon Able", "Joanne Baker", "Jo Carr"}));
        // Renamed out of the criteria: gone from the result.
        grid->makeCurrent(3);
        Modal::enqueue([](QDialog& d) {
            QCOMPARE(d.findChild<QLineEdit*>("txtFirstname")->text(), QString("Jo"));
            d.findChild<QLineEdit*>("txtFirstname")->setText("Max");
            QTest::mouseClick(d.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        });
        click(find, "cmdEditCustomer");
        QCOMPARE(names(grid), QStringList({"Jon Able", "Joanne Baker"}));
        QCOMPARE(grid->currentGridRow(), 1);
        // Fields cleared: the search after Add has nothing to search by.
        find.findChild<QLineEdit*>("txtFirstname")->clear();
        Modal::enqueue([](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton); });
        click(find, "cmdCreateCustomer");
        QCOMPARE(MessageBox::texts(), QStringList({kNoCriteria}));
    }

    // With no customer row chosen, Edit opens nothing and Delete deletes nothing but says why, as
    // the day list does.
    void headingRowOpensAndDeletesNothing() {
        TestEnv env;
        addCustomers(env);
        frmFindCustomer find(env.context());
        // "Xavier" matches nobody, so only the heading row remains and is current.
        find.findChild<QLineEdit*>("txtFirstname")->setText("Xavier");
        click(find, "cmdOk");
        click(find, "cmdEditCustomer");
        QCOMPARE(MessageBox::log().size(), 0);
        click(find, "cmdDeleteCustomer");
        QCOMPARE(MessageBox::texts(),
                 QStringList{"No customer has been selected. Select a customer from the list and try again."});
        QCOMPARE(MessageBox::log().first().icon, MessageBox::Information);
        QCOMPARE(env.count("customer"), 5);
    }

    void commandOpensFindAndRefreshesTheListBehind() {
        TestEnv env;
        Clock::setNow(dt("2026-06-15 10:00:00"));
        addCustomers(env);
        frmMain& main = env.startMain();
        main.ViewCustomers();
        auto* list = main.picCustomers()->findChild<CustomerGrid*>("gcust");
        // Five customers plus the heading row.
        QCOMPARE(list->rowsInGrid(), 6);
        // The handler searches for "Carr", deletes the selected first row (Jo Carr) and closes the
        // window. The main list behind it must then lose that row.
        Modal::enqueue([](QDialog& d) {
            QCOMPARE(d.objectName(), QString("frmFindCustomer"));
            d.findChild<QLineEdit*>("txtLastname")->setText("Carr");
            QTest::mouseClick(d.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
            QTest::mouseClick(d.findChild<QPushButton*>("cmdDeleteCustomer"), Qt::LeftButton);
            QTest::mouseClick(d.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        });
        main.FindCustomer();
        // No handler is left in the queue, so the Find window really opened and its handler ran.
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(env.count("customer"), 4);
        QCOMPARE(list->rowsInGrid(), 5);
    }
};
// Registers the class so the test runner can pick it by name.
BW_TEST(FindCustomerTests)
#include "FindCustomerTests.moc"
