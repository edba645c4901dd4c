/*
 * Tests CustomerCommands::PickCustomer. It opens a "Customer Search" window filled with the given
 * first and last names and lists matching customers in a CustomerGrid. It returns the chosen
 * customer's id, or -1 when the window closes without a choice. Each test queues code with
 * Modal::enqueue that checks and drives the window while PickCustomer waits on it, then compares
 * the id returned. The cases cover empty and case-blind searches, searching again inside the
 * window, the three ways of choosing, and the no-match message.
 */
#include "customers/ui/CustomerCommands.h"
#include "customers/ui/CustomerGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The information text shown when a search finds nobody.
const char* kNoMatch = "No matches found. Please try again or press Close to enter new customer details.";

CustomerGrid* gridOf(QDialog& d) {
    return d.findChild<CustomerGrid*>("gcust");
}

// The loop reads the model's rows, which hold only customers, so the heading never appears in the
// list.
QStringList names(CustomerGrid* grid) {
    QStringList result;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        result << grid->model()->index(r, 0).data().toString();
    return result;
}

void doubleClickLine(CustomerGrid* grid, int gridRow) {
    // Grid row 2 is model row 1. Column 1 is used, and the centre of its rectangle is the click
    // point.
    const QPoint at = grid->visualRect(grid->model()->index(gridRow - 1, 1)).center();
    // The first click makes the line current before the double click lands.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

void doubleClickHeading(CustomerGrid* grid) {
    // The point (30, 5) lies near the top of the heading, inside its first column.
    QTest::mouseDClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
}
} // namespace

class CustomerPickerTests : public QObject {
    Q_OBJECT
private slots:
    void emptyNamesListEveryCustomerAndSelectTakesTheLine() {
        TestEnv env;
        env.addCustomer("Zoe", "Smith");
        const qint64 adams = env.addCustomer("Bob", "Adams");
        env.addCustomer("Al", "Smith");
        frmMain& main = env.startMain();
        Modal::enqueue([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Customer Search"));
            // Empty names list every customer, ordered by last name and then first name.
            QCOMPARE(names(gridOf(d)), QStringList({"Bob Adams", "Al Smith", "Zoe Smith"}));
            QCOMPARE(gridOf(d)->currentGridRow(), 1);
            auto* select = d.findChild<QPushButton*>("cmdSelect");
            // Select is enabled because a customer line is current.
            QVERIFY(select->isEnabled());
            QTest::mouseClick(select, Qt::LeftButton);
        });
        QCOMPARE(CustomerCommands::PickCustomer(main.context(), &main, "", ""), adams);
        QCOMPARE(env.count("booking"), 0); // the picker changes nothing; the wizard gives the booking
    }

    void namesAreCopiedInAndSearchedWithoutRegardToCase() {
        TestEnv env;
        env.addCustomer("Ann", "Baker");
        const qint64 joanne = env.addCustomer("JOANNE", "Carr");
        env.addCustomer("Bob", "Dunn");
        env.addCustomer("Tim", "Hann");
        frmMain& main = env.startMain();
        Modal::enqueue([](QDialog& d) {
            // The first name is copied in exactly as passed, lower case and all.
            QCOMPARE(d.findChild<QLineEdit*>("txtFirstname")->text(), QString("ann"));
            // Either name may contain the text: Tim Hann is found by his last name.
            QCOMPARE(names(gridOf(d)), QStringList({"Ann Baker", "JOANNE Carr", "Tim Hann"}));
            doubleClickLine(gridOf(d), 2);
        });
        QCOMPARE(CustomerCommands::PickCustomer(main.context(), &main, "ann", "hann"), joanne);
    }

    void searchAgainInsideThePicker() {
        TestEnv env;
        env.addCustomer("Ann", "Baker");
        const qint64 bob = env.addCustomer("Bob", "Dunn");
        frmMain& main = env.startMain();
        Modal::enqueue([](QDialog& d) {
            d.findChild<QLineEdit*>("txtFirstname")->setText("bob");
            // The new first name replaces "Ann", and the last name stays empty.
            QTest::keyClick(d.findChild<QLineEdit*>("txtFirstname"), Qt::Key_Return); // Enter starts the search
            // Only Bob Dunn matches the new search.
            QCOMPARE(names(gridOf(d)), QStringList({"Bob Dunn"}));
            QTest::mouseClick(d.findChild<QPushButton*>("cmdSelect"), Qt::LeftButton);
        });
        QCOMPARE(CustomerCommands::PickCustomer(main.context(), &main, "Ann", ""), bob);
    }

    void closingHandsBackNothing_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Close") << false;
        QTest::newRow("close box") << true;
    }
    void closingHandsBackNothing() {
        QFETCH(bool, closeBox);
        TestEnv env;
        env.addCustomer("Ann", "Baker");
        frmMain& main = env.startMain();
        Modal::enqueue([closeBox](QDialog& d) {
            if (closeBox)
                d.close();
            else
                QTest::mouseClick(d.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        });
        // Both Close and the close box give -1.
        QCOMPARE(CustomerCommands::PickCustomer(main.context(), &main, "Ann", ""), -1);
    }

    void doubleClickOnTheHeadingTakesTheCurrentLine() {
        TestEnv env;
        const qint64 ann = env.addCustomer("Ann", "Baker");
        env.addCustomer("Anna", "Cole");
        frmMain& main = env.startMain();
        Modal::enqueue([](QDialog& d) { doubleClickHeading(gridOf(d)); });
        QCOMPARE(CustomerCommands::PickCustomer(main.context(), &main, "Ann", ""), ann);
    }

    void noMatchTellsTheOperatorAndHandsBackNothing() {
        TestEnv env;
        env.addCustomer("Ann", "Baker");
        frmMain& main = env.startMain();
        Modal::enqueue([](QDialog& d) {
            // Told before the window showed, over the wizard.
            QCOMPARE(MessageBox::texts(), QStringList({kNoMatch}));
            QCOMPARE(MessageBox::log().first().icon, MessageBox::Information);
            // Only the heading row is left.
            QCOMPARE(gridOf(d)->rowsInGrid(), 1);
            // Select is disabled while no customer is listed.
            QVERIFY(!d.findChild<QPushButton*>("cmdSelect")->isEnabled());
            // A double click on the bare heading row is no choice: the window stays open.
            doubleClickHeading(gridOf(d));
            doubleClickLine(gridOf(d), 1);
            // Neither double click closed the window.
            QVERIFY(d.isVisible());
            // Searching again inside the picker tells again.
            QTest::mouseClick(d.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
            // A second no-match text is logged.
            QCOMPARE(MessageBox::texts().size(), 2);
            // Cancel after no match gives -1.
            QTest::mouseClick(d.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        });
        QCOMPARE(CustomerCommands::PickCustomer(main.context(), &main, "Xavier", "Quinn"), -1);
    }

    void annONeilIsFoundByHerName() {
        TestEnv env;
        env.addCustomer("Ann", "Neil");
        // The apostrophe in the last name goes through both the stored row and the search text.
        const qint64 oneil = env.addCustomer("Ann", "O'Neil");
        frmMain& main = env.startMain();
        Modal::enqueue([](QDialog& d) {
            QCOMPARE(d.findChild<QLineEdit*>("txtLastname")->text(), QString("O'Neil"));
            QCOMPARE(names(gridOf(d)), QStringList({"Ann Neil", "Ann O'Neil"}));
            doubleClickLine(gridOf(d), 2);
        });
        // Either name matches: both Anns are listed; she is the second line.
        QCOMPARE(CustomerCommands::PickCustomer(main.context(), &main, "Ann", "O'Neil"), oneil);
        Modal::enqueue([](QDialog& d) {
            // The lower-case "o'neil" finds only O'Neil, since "Neil" does not contain it.
            QCOMPARE(names(gridOf(d)), QStringList({"Ann O'Neil"}));
            QTest::mouseClick(d.findChild<QPushButton*>("cmdSelect"), Qt::LeftButton);
        });
        QCOMPARE(CustomerCommands::PickCustomer(main.context(), &main, "", "o'neil"), oneil);
    }
};
BW_TEST(CustomerPickerTests)
#include "CustomerPickerTests.moc"
