#include "customers/ui/frmBoat.h"
#include "customers/ui/frmCustomer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {
QLineEdit* edit(QWidget& w, const char* name) {
    return w.findChild<QLineEdit*>(name);
}
void click(QWidget& w, const char* name) {
    QPushButton* button = w.findChild<QPushButton*>(name);
    QVERIFY2(button && button->isEnabled(), name);
    button->click();
}
QTableWidget* boatList(QWidget& w) {
    return w.findChild<QTableWidget*>("lstBoats");
}
void selectBoat(QWidget& w, const QString& name) {
    QTableWidget* list = boatList(w);
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->item(row, 0)->text() == name)
            return list->selectRow(row);
    }
    QFAIL(qPrintable("no boat " + name));
}

// Fills Boat: the fields named get the texts given; "type" picks the drop-down's item by its
// stored word, "expiry" ticks the policy's date (empty text: unticks it).
Modal::Handler fillBoat(const QMap<QString, QString>& fields, bool ok = true) {
    return [fields, ok](QDialog& d) {
        QCOMPARE(d.objectName(), QString("frmBoat"));
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            if (it.key() == "type") {
                auto* type = d.findChild<QComboBox*>("cboType");
                type->setCurrentIndex(type->findData(it.value()));
            } else if (it.key() == "expiry") {
                d.findChild<QCheckBox*>("chkInsuranceExpiry")->setChecked(!it.value().isEmpty());
                if (!it.value().isEmpty())
                    d.findChild<QDateEdit*>("dtpInsuranceExpiry")->setDate(QDate::fromString(it.value(), Qt::ISODate));
            } else if (it.key() == "txtNotes") {
                d.findChild<QPlainTextEdit*>("txtNotes")->setPlainText(it.value());
            } else {
                edit(d, qPrintable(it.key()))->setText(it.value());
            }
        }
        click(d, ok ? "cmdOk" : "cmdCancel");
    };
}

const QMap<QString, QString> kSeaBreeze = {{"txtName", "Sea Breeze"},
                                           {"type", "motor"},
                                           {"txtLOA", "12.5"},
                                           {"txtBeam", ""},
                                           {"txtDraft", "1.8"},
                                           {"txtRegistration", "WA 1234"},
                                           {"txtInsuranceCompany", "Harbour Mutual"},
                                           {"expiry", "2026-09-30"},
                                           {"txtNotes", "Keel'd twin"}};

// The boats of the book as "name|customer|type|LOA|beam|draft|registration|company|expiry|notes",
// with NULL shown as "-".
QStringList storedBoats(TestEnv& env) {
    QStringList rows;
    Query q = env.db().query("SELECT Name, CustomerID, Type, LOA, Beam, Draft, Registration, InsuranceCompany, "
                             "InsuranceExpiry, Notes FROM boat ORDER BY id");
    while (q.next()) {
        QStringList values;
        for (int column = 0; column < 10; ++column)
            values << (q.value(column).isNull() ? QString("-") : q.value(column).toString());
        rows << values.join('|');
    }
    return rows;
}
} // namespace

class CustomerBoatsTests : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(Modal::unexpectedCount(), 0);
        QCOMPARE(MessageBox::unexpected(), QStringList());
        Modal::clear();
        MessageBox::clearLog();
    }

    // A new customer is not in the book yet: its boats are held in the window and stored with it
    // by OK, with every field as typed (an empty size is unknown); Cancel stores neither.
    void newCustomerStoresItsBoatsWithIt_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void newCustomerStoresItsBoatsWithIt() {
        QFETCH(bool, ok);
        TestEnv env;
        env.db();
        frmCustomer dialog(env.context(), -1, 0);
        edit(dialog, "txtFirstname")->setText("Ann");
        Modal::enqueue(fillBoat(kSeaBreeze));
        click(dialog, "cmdAddBoat");
        Modal::enqueue(fillBoat({{"txtName", "Dinghy"}, {"type", "sail"}}));
        click(dialog, "cmdAddBoat");
        // A boat added and removed again before the first save is never stored.
        Modal::enqueue(fillBoat({{"txtName", "Mistake"}}));
        click(dialog, "cmdAddBoat");
        MessageBox::setNextAnswer(MessageBox::Yes);
        selectBoat(dialog, "Mistake");
        click(dialog, "cmdRemoveBoat");
        QCOMPARE(boatList(dialog)->rowCount(), 2);
        QCOMPARE(boatList(dialog)->item(0, 1)->text(), QString("Motor"));
        QCOMPARE(env.count("boat"), 0);

        click(dialog, ok ? "cmdOk" : "cmdCancel");
        if (!ok) {
            QCOMPARE(env.count("customer"), 0);
            QCOMPARE(env.count("boat"), 0);
            return;
        }
        const QString customer = env.db().scalar("SELECT id FROM customer").toString();
        QCOMPARE(storedBoats(env),
                 QStringList({"Sea Breeze|" + customer +
                                  "|motor|12.5|-|1.8|WA 1234|Harbour Mutual|2026-09-30 00:00:00|Keel'd twin",
                              "Dinghy|" + customer + "|sail|-|-|-|||-|"}));
    }

    // A stored customer's boats are written at once; a change of a boat's measures is told
    // (bookings of it may no longer fit), a change of anything else is not.
    void storedCustomerBoatsAreWrittenAtOnce() {
        TestEnv env;
        const qint64 customer = env.addCustomer("Ann", "Lee");
        frmCustomer dialog(env.context(), customer, 0);
        QSignalSpy measures(&dialog, &frmCustomer::boatMeasuresChanged);
        Modal::enqueue(fillBoat(kSeaBreeze));
        click(dialog, "cmdAddBoat");
        QCOMPARE(env.count("boat"), 1);
        QCOMPARE(boatList(dialog)->item(0, 2)->text(), QString("12.5"));

        selectBoat(dialog, "Sea Breeze");
        Modal::enqueue(fillBoat({{"txtRegistration", "WA 99"}, {"expiry", ""}}));
        click(dialog, "cmdChangeBoat");
        QCOMPARE(measures.count(), 0);
        Modal::enqueue(fillBoat({{"txtBeam", "4.2"}, {"txtDraft", ""}}));
        click(dialog, "cmdChangeBoat");
        QCOMPARE(measures.count(), 1);
        // Cancelled: nothing is written or told.
        Modal::enqueue(fillBoat({{"txtLOA", "99"}}, false));
        click(dialog, "cmdChangeBoat");
        QCOMPARE(measures.count(), 1);
        QCOMPARE(storedBoats(env), QStringList({QString("Sea Breeze|%1|motor|12.5|4.2|-|WA 99|Harbour Mutual|-|"
                                                        "Keel'd twin")
                                                    .arg(customer)}));

        // Cancel of the customer's own form leaves the boats as written.
        click(dialog, "cmdCancel");
        QCOMPARE(env.count("boat"), 1);

        frmCustomer again(env.context(), customer, 0);
        QCOMPARE(boatList(again)->rowCount(), 1);
        selectBoat(again, "Sea Breeze");
        MessageBox::setNextAnswer(MessageBox::No);
        click(again, "cmdRemoveBoat");
        QCOMPARE(env.count("boat"), 1);
        MessageBox::setNextAnswer(MessageBox::Yes);
        click(again, "cmdRemoveBoat");
        QCOMPARE(env.count("boat"), 0);
        QCOMPARE(boatList(again)->rowCount(), 0);
        QVERIFY(!again.findChild<QPushButton*>("cmdRemoveBoat")->isEnabled());
    }

    // A boat a booking names stays: the store's reason is shown, and the list still holds it.
    void removingABookedBoatIsRefused() {
        TestEnv env;
        const qint64 customer = env.addCustomer("Ann", "Lee");
        const qint64 boat = env.insert("boat", {{"CustomerID", customer}, {"Name", "Sea Breeze"}, {"Type", "sail"}});
        const qint64 booking = env.addBooking(customer, dt("2026-06-15 09:00:00"), dt("2026-06-16 14:00:00"));
        env.db().exec("UPDATE booking SET BoatID = ? WHERE id = ?", {boat, booking});
        frmCustomer dialog(env.context(), customer, 0);
        selectBoat(dialog, "Sea Breeze");
        MessageBox::setNextAnswer(MessageBox::Yes);
        click(dialog, "cmdRemoveBoat");
        QCOMPARE(MessageBox::log().size(), 2);
        QCOMPARE(MessageBox::log().last().icon, MessageBox::Critical);
        QVERIFY2(MessageBox::log().last().text.contains("The boat cannot be removed: 1 booking(s) name it."),
                 qPrintable(MessageBox::log().last().text));
        QCOMPARE(env.count("boat"), 1);
        QCOMPARE(boatList(dialog)->rowCount(), 1);
    }

    // A new customer and its boats are stored together: when a boat cannot be written, neither
    // is, the window stays open with what was typed, and OK again stores each of them once.
    void newCustomerAndItsBoatsAreStoredTogether() {
        TestEnv env;
        env.db();
        frmCustomer dialog(env.context(), -1, 0);
        dialog.show();
        edit(dialog, "txtFirstname")->setText("Ann");
        Modal::enqueue(fillBoat({{"txtName", "Sea Breeze"}}));
        click(dialog, "cmdAddBoat");
        env.failWrites("INSERT", "boat", "disk full");
        click(dialog, "cmdOk");
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY2(MessageBox::log().first().text.contains("disk full"), qPrintable(MessageBox::log().first().text));
        QVERIFY(dialog.isVisible());
        QCOMPARE(env.count("customer"), 0);
        QCOMPARE(env.count("boat"), 0);

        env.stopFailing("boat");
        click(dialog, "cmdOk");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(env.count("customer"), 1);
        QCOMPARE(env.column("SELECT Name FROM boat"), QStringList({"Sea Breeze"}));
    }

    // A list of boats that could not be read is told, not shown as "no boats", and nothing is
    // added to it.
    void failedReadOfBoatsIsShown() {
        TestEnv env;
        const qint64 customer = env.addCustomer("Ann", "Lee");
        env.db().exec(env.db().isServer() ? "DROP TABLE boat CASCADE" : "DROP TABLE boat");
        frmCustomer dialog(env.context(), customer, 0);
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY(MessageBox::log().first().text.startsWith("The customer's boats could not be read."));
        QVERIFY(!dialog.findChild<QPushButton*>("cmdAddBoat")->isEnabled());
        // The customer's own fields still save.
        edit(dialog, "txtLastname")->setText("Lee-Smith");
        click(dialog, "cmdOk");
        QCOMPARE(env.db().scalar("SELECT LastName FROM customer").toString(), QString("Lee-Smith"));
    }

    // Sizes are numbers of 0 or more, or empty: anything else keeps Boat open on the field.
    void boatRefusesSizesThatAreNoNumbers_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("length, text") << "txtLOA"
                                      << "forty";
        QTest::newRow("beam, below 0") << "txtBeam"
                                       << "-1";
        QTest::newRow("draft, two numbers") << "txtDraft"
                                            << "1.5 2";
    }
    void boatRefusesSizesThatAreNoNumbers() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        TestEnv env;
        BoatRecord boat;
        boat.name = "Sea Breeze";
        frmBoat dialog(boat, "m", nullptr);
        dialog.show();
        edit(dialog, qPrintable(field))->setText(typed);
        click(dialog, "cmdOk");
        QVERIFY(dialog.isVisible());
        QCOMPARE(
            MessageBox::texts(),
            QStringList({"Please enter the length, beam and draft as numbers of 0 or more, or leave them empty."}));
        QCOMPARE(dialog.focusWidget(), edit(dialog, qPrintable(field)));
        MessageBox::clearLog();
        edit(dialog, qPrintable(field))->setText(" 0 ");
        click(dialog, "cmdOk");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const BoatRecord b = dialog.boat();
        const std::optional<double> size = field == "txtLOA" ? b.loa : field == "txtBeam" ? b.beam : b.draft;
        QVERIFY(size && *size == 0);
    }

    // The marina's unit stands beside the sizes, and the list's headings name it.
    void sizesShowTheMarinasUnit() {
        TestEnv env;
        env.setMarinaSetting("SizeUnit", "m");
        const qint64 customer = env.addCustomer("Ann", "Lee");
        frmCustomer dialog(env.context(), customer, 0);
        QCOMPARE(boatList(dialog)->horizontalHeaderItem(2)->text(), QString("LOA (m)"));
        BoatRecord boat;
        frmBoat form(boat, "ft", nullptr);
        QStringList labels;
        for (QLabel* label : form.findChildren<QLabel*>())
            labels << label->text();
        QCOMPARE(labels.count("ft"), 3);
    }
};
BW_TEST(CustomerBoatsTests)
#include "CustomerBoatsTests.moc"
