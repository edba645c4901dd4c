/*
 * Qt Test cases for the customer details dialog frmCustomer, each run against a fresh TestEnv
 * database. A test builds the dialog from the env's context, a customer id (-1 here for a new
 * customer) and a booking id (0 for none). It then fills or reads widgets found by object name,
 * presses OK, Cancel or the close box, and checks the customer and booking rows that result. The
 * email test reads back the open requests that Desktop::calls has recorded.
 */
#include "customers/ui/frmCustomer.h"
#include "platform/Desktop.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// findChild yields null when no child has that name, so these object names must match the dialog's
// own.
QLineEdit* edit(QWidget& w, const char* name) {
    return w.findChild<QLineEdit*>(name);
}
// A QTest mouse click runs the button's clicked handlers before returning, so the database can be
// checked straight after.
void click(QWidget& w, const char* name) {
    QTest::mouseClick(w.findChild<QPushButton*>(name), Qt::LeftButton);
}

// Every value is built from its field name by dropping the three-letter prefix and adding "'s".
// For example, "txtBoatName" becomes "BoatName's", so each column also carries an apostrophe
// through the save.
const char* const kFields[] = {"txtFirstname", "txtLastname", "txtBusinessName", "txtBoatName",
                               "txtAddress1",  "txtAddress2", "txtCity",         "txtState",
                               "txtCountry",   "txtPostcode", "txtPhone",        "txtEmail"};
} // namespace

class CustomerDialogTests : public QObject {
    Q_OBJECT
private slots:
    void newCustomerStoresEveryFieldAsTyped() {
        TestEnv env;
        // The database is reached through env.db() before the dialog is constructed, and the
        // returned value is not used.
        env.db();
        frmCustomer dialog(env.context(), -1, 0);
        QCOMPARE(dialog.windowTitle(), QString("Customer Details"));
        for (const char* name : kFields)
            edit(dialog, name)->setText(QString::fromLatin1(name).mid(3) + "'s");
        // Address2 is cleared after the loop so one field is saved empty.
        edit(dialog, "txtAddress2")->clear();
        dialog.findChild<QCheckBox*>("chkYachtClubMember")->setChecked(true);
        // OK both accepts the dialog and writes the new row; both effects are checked below.
        click(dialog, "cmdOk");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        Query q = env.db().query("SELECT * FROM customer");
        QVERIFY(q.next());
        QCOMPARE(q.text("FirstName"), QString("Firstname's"));
        QCOMPARE(q.text("BoatName"), QString("BoatName's"));
        QCOMPARE(q.text("PostCode"), QString("Postcode's"));
        QCOMPARE(q.text("Email"), QString("Email's"));
        // An empty field stores empty text, not null.
        QVERIFY(!q.value("Address2").isNull());
        QCOMPARE(q.text("Address2"), QString());
        // A ticked member box is stored as 1.
        QCOMPARE(q.value("IsYachtClubMember").toInt(), 1);
    }

    // A new customer is given the booking named by the opener, and only that one.
    void newCustomerIsGivenTheNamedBooking_data() {
        QTest::addColumn<bool>("bookingNamed");
        QTest::newRow("booking named") << true;
        QTest::newRow("no booking named") << false;
    }
    void newCustomerIsGivenTheNamedBooking() {
        QFETCH(bool, bookingNamed);
        TestEnv env;
        // Both bookings have the same dates and customer id 0, so only the id handed to the dialog
        // tells them apart.
        const qint64 held = env.addBooking(0, dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"));
        const qint64 other = env.addBooking(0, dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"));
        frmCustomer dialog(env.context(), -1, bookingNamed ? held : 0);
        edit(dialog, "txtFirstname")->setText("Ann");
        click(dialog, "cmdOk");
        // scalar reads the first row; the table holds only the customer just saved.
        const qint64 id = env.db().scalar("SELECT id FROM customer").toLongLong();
        QVERIFY(id > 0);
        QCOMPARE(env.db().scalar("SELECT customerid FROM booking WHERE id = ?", {held}).toLongLong(),
                 bookingNamed ? id : 0);
        // The other booking must keep customer 0 in both rows of data.
        QCOMPARE(env.db().scalar("SELECT customerid FROM booking WHERE id = ?", {other}).toLongLong(), 0);
    }

    void editingRoundTripsApostrophesAndTheMemberFlag() {
        TestEnv env;
        const qint64 id =
            env.addCustomer("Ann", "Lee", {{"IsYachtClubMember", 1}, {"SubmittedDate", "2024-01-01 08:00:00"}});
        {
            frmCustomer dialog(env.context(), id, 0);
            QVERIFY(dialog.findChild<QCheckBox*>("chkYachtClubMember")->isChecked());
            edit(dialog, "txtLastname")->setText("O'Neil");
            edit(dialog, "txtBoatName")->setText("Sea Breeze");
            dialog.findChild<QCheckBox*>("chkYachtClubMember")->setChecked(false);
            click(dialog, "cmdOk");
        }
        Query q = env.db().query("SELECT * FROM customer WHERE id = ?", {id});
        QVERIFY(q.next());
        QCOMPARE(q.text("LastName"), QString("O'Neil"));
        QCOMPARE(q.text("BoatName"), QString("Sea Breeze"));
        QCOMPARE(q.value("IsYachtClubMember").toInt(), 0);
        QCOMPARE(q.text("SubmittedDate"), QString("2024-01-01 08:00:00")); // not the dialog's column
        // Reopening the customer shows that the apostrophe is also read back into the field.
        frmCustomer again(env.context(), id, 0);
        QCOMPARE(edit(again, "txtLastname")->text(), QString("O'Neil"));
    }

    void nullColumnsOpenEmpty() {
        TestEnv env;
        // The member flag is stored as null, and the columns that addCustomer is not given are
        // checked as empty below.
        const qint64 id = env.addCustomer("Ann", "Lee", {{"IsYachtClubMember", QVariant()}});
        frmCustomer dialog(env.context(), id, 0);
        QCOMPARE(edit(dialog, "txtFirstname")->text(), QString("Ann"));
        for (const char* name : {"txtAddress2", "txtState", "txtEmail", "txtBusinessName", "txtBoatName"})
            QCOMPARE(edit(dialog, name)->text(), QString());
        // A null member flag opens as an unticked box.
        QVERIFY(!dialog.findChild<QCheckBox*>("chkYachtClubMember")->isChecked());
    }

    void cancelAndCloseBoxDiscard_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndCloseBoxDiscard() {
        QFETCH(bool, closeBox);
        TestEnv env;
        const qint64 id = env.addCustomer("Ann", "Lee");
        frmCustomer dialog(env.context(), id, 0);
        // The dialog is shown so that close() acts on an open window, as the close box would.
        dialog.show();
        edit(dialog, "txtLastname")->setText("Changed");
        if (closeBox)
            dialog.close();
        else
            click(dialog, "cmdCancel");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The typed "Changed" never reaches the row, and no second row is written.
        QCOMPARE(env.db().scalar("SELECT LastName FROM customer").toString(), QString("Lee"));
        QCOMPARE(env.count("customer"), 1);
    }

    void emailLinkOpensAMessage() {
        TestEnv env;
        env.db();
        frmCustomer dialog(env.context(), -1, 0);
        dialog.show();
        auto* link = dialog.findChild<QLabel*>("lblEmail");
        QCOMPARE(link->text(), QString("Email"));
        // With the email field empty, a click still opens a bare "mailto:".
        QTest::mouseClick(link, Qt::LeftButton);
        edit(dialog, "txtEmail")->setText("ann@quay.example");
        QTest::mouseClick(link, Qt::LeftButton);
        // Desktop::calls holds the open requests in order, one for each click.
        QCOMPARE(Desktop::calls(), QStringList({"open mailto:", "open mailto:ann@quay.example"}));
        // Following the link saves no customer.
        QCOMPARE(env.count("customer"), 0);
    }
};
BW_TEST(CustomerDialogTests)
#include "CustomerDialogTests.moc"
