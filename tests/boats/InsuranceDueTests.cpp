#include "boats/ui/frmInsuranceDue.h"
#include "platform/Clock.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Printing.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {
// The list as "boat|owner|registration|company|expiry" lines.
QStringList rows(QWidget& w) {
    auto* list = w.findChild<QTableWidget*>("lstBoats");
    QStringList lines;
    for (int row = 0; row < list->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << list->item(row, column)->text();
        lines << cells.join('|');
    }
    return lines;
}

// Today is 6/14/2026. Boats of two owners: expiring yesterday, today, in 30 and in 31 days,
// and one without a known expiry.
void addBoats(TestEnv& env) {
    Clock::setNow(dt("2026-06-14 09:00:00"));
    const qint64 ann = env.addCustomer("Ann", "Lee");
    const qint64 quay = env.addCustomer("", "", {{"BusinessName", "Quay Charters"}});
    auto boat = [&](qint64 owner, const char* name, const QVariant& expiry, const char* company) {
        env.insert("boat", {{"CustomerID", owner},
                            {"Name", name},
                            {"Type", "sail"},
                            {"Registration", QString(name).left(2).toUpper() + " 1"},
                            {"InsuranceCompany", company},
                            {"InsuranceExpiry", expiry}});
    };
    boat(ann, "Lapsed", "2026-06-13 00:00:00", "Harbour Mutual");
    boat(quay, "Today", "2026-06-14 00:00:00", "=Sea \"Cover\"");
    boat(ann, "Thirty", "2026-07-14 00:00:00", "Harbour Mutual");
    boat(ann, "Thirty-one", "2026-07-15 00:00:00", "Harbour Mutual");
    boat(quay, "Unknown", QVariant(), "Harbour Mutual");
}
} // namespace

class InsuranceDueTests : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(Modal::unexpectedCount(), 0);
        QCOMPARE(MessageBox::unexpected(), QStringList());
        Modal::clear();
        MessageBox::clearLog();
        Clock::reset();
    }

    // From today to the days chosen, both days in, soonest first; an expired policy and one
    // without a date are not listed. The owner is the person, or the business without one.
    void listsPoliciesExpiringWithinTheDaysChosen() {
        TestEnv env;
        addBoats(env);
        frmInsuranceDue window(env.context());
        QCOMPARE(window.findChild<QSpinBox*>("txtDays")->value(), 30);
        QCOMPARE(rows(window), QStringList({"Today|Quay Charters|TO 1|=Sea \"Cover\"|6/14/2026",
                                            "Thirty|Ann Lee|TH 1|Harbour Mutual|7/14/2026"}));
        QCOMPARE(window.findChild<QLabel*>("lblStatus")->text(), QString("2 boat(s) from 6/14/2026 to 7/14/2026."));
        window.findChild<QSpinBox*>("txtDays")->setValue(31);
        QCOMPARE(rows(window).size(), 3);
        QVERIFY(rows(window).last().startsWith("Thirty-one|"));
        window.findChild<QSpinBox*>("txtDays")->setValue(0);
        QCOMPARE(rows(window), QStringList({"Today|Quay Charters|TO 1|=Sea \"Cover\"|6/14/2026"}));
        QCOMPARE(MessageBox::texts(), QStringList());
    }

    // The export holds the rows listed, in the form of the other exports: English headings,
    // quoted values, the short date of the exports, typed text kept from running as a formula.
    void exportsTheRowsListed() {
        TestEnv env;
        addBoats(env);
        frmInsuranceDue window(env.context());
        const QString path = env.folder() + "/due.csv";
        FileDialog::setNextFileName(path);
        window.findChild<QPushButton*>("cmdExport")->click();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QString("\"Boat Name\",\"Owner\",\"Registration\",\"Insurance Company\",\"Policy Expiry\"\r\n"
                         "\"Today\",\"Quay Charters\",\"TO 1\",\"'=Sea \"\"Cover\"\"\",\"6/14/26\"\r\n"
                         "\"Thirty\",\"Ann Lee\",\"TH 1\",\"Harbour Mutual\",\"7/14/26\"\r\n"));
        // Cancelled: nothing is written.
        QFile::remove(path);
        FileDialog::setNextCancel();
        window.findChild<QPushButton*>("cmdExport")->click();
        QVERIFY(!QFile::exists(path));
    }

    // A file that cannot be written says so, naming it.
    void exportFailureIsShown() {
        TestEnv env;
        addBoats(env);
        frmInsuranceDue window(env.context());
        const QString path = env.folder() + "/no-such-folder/due.csv";
        FileDialog::setNextFileName(path);
        window.findChild<QPushButton*>("cmdExport")->click();
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY(MessageBox::log().first().text.startsWith("Unable to write to file " + path + "."));
    }

    // A list that could not be read is told, and neither prints nor exports as if none were due.
    void failedReadIsShownNotListedEmpty() {
        TestEnv env;
        addBoats(env);
        env.db().exec(env.db().isServer() ? "DROP TABLE boat CASCADE" : "DROP TABLE boat");
        frmInsuranceDue window(env.context());
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY(MessageBox::log().first().text.startsWith("The boats whose insurance expires could not be read."));
        QVERIFY(!window.findChild<QPushButton*>("cmdPrint")->isEnabled());
        QVERIFY(!window.findChild<QPushButton*>("cmdExport")->isEnabled());
        QCOMPARE(window.findChild<QLabel*>("lblStatus")->text(), QString("The list could not be read."));
    }

    // Customers > Insurance Due... opens the list; Print sends it to the printer chosen.
    void menuOpensTheListWhichPrints() {
        TestEnv env;
        addBoats(env);
        frmMain& main = env.startMain();
        const QString pdf = env.folder() + "/due.pdf";
        Printing::setTestOutputFile(pdf);
        bool opened = false;
        Modal::enqueue([&](QDialog& d) {
            opened = d.objectName() == "frmInsuranceDue";
            Modal::enqueue([](QDialog& print) {
                QVERIFY(qobject_cast<QPrintDialog*>(&print));
                print.accept();
            });
            d.findChild<QPushButton*>("cmdPrint")->click();
            d.findChild<QPushButton*>("cmdClose")->click();
        });
        main.findChild<QAction*>("mnuCustomerInsuranceDue")->trigger();
        QVERIFY(opened);
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.readAll().startsWith("%PDF"));
    }
};
BW_TEST(InsuranceDueTests)
#include "InsuranceDueTests.moc"
