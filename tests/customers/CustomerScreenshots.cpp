// Pictures of the customer view, of Find Customer after a search and of a customer's boats, for the
// documentation.
// Runs only when asked:
//   BERTHWISE_SHOTS=<folder holding a generated db.mdb>:<output folder> test_customers -class CustomerScreenshots
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "customers/ui/CustomerPanel.h"
#include "customers/ui/frmCustomer.h"
#include "customers/ui/frmFindCustomer.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class CustomerScreenshots : public QObject {
    Q_OBJECT
private slots:
    void customerViewAndFindCustomer() {
        // Splitting on ':' must give exactly two parts, so a folder path that itself holds a colon
        // gives more parts and the test skips.
        const QStringList folders = qEnvironmentVariable("BERTHWISE_SHOTS").split(QLatin1Char(':'));
        if (folders.size() != 2)
            QSKIP("set BERTHWISE_SHOTS=<db folder>:<output folder> to take the pictures");
        // The settings live in a temporary folder, so the run starts from the values set below and
        // not from the machine's own settings.
        QTemporaryDir config;
        SettingsStore settings(config.path(), QStringLiteral("berthwise"));
        settings.setOption(SettingKeys::ShowTipsAtStartup, QStringLiteral("0"));
        settings.setConfig(SettingKeys::FirstRun, QStringLiteral("False"));
        // The database folder is made absolute and given a trailing "/" before it is stored, so a
        // relative folder is resolved against the current directory now, not later.
        settings.setConfig(SettingKeys::DBPath, QDir(folders.at(0)).absolutePath() + QStringLiteral("/"));
        AppContext context(settings, QCoreApplication::applicationDirPath());
        frmMain main(context);
        // Load must succeed before the window is sized and shown, or there is nothing worth
        // grabbing.
        QVERIFY(main.Load());
        main.resize(1000, 640);
        main.show();
        main.ViewCustomers();
        // Pending layout and paint events run before the grab, so the picture shows the customer
        // list as it is finally laid out.
        QApplication::processEvents();
        const QDir out(folders.at(1));
        QVERIFY(main.grab().save(out.filePath(QStringLiteral("customers.png"))));

        // The search window gets the main window as its parent and shares its context, so it
        // searches the same database.
        frmFindCustomer find(context, &main);
        find.show();
        // Two criteria are filled in by object name; the search matches either one, so the picture
        // shows a mixed result.
        find.findChild<QLineEdit*>("txtFirstname")->setText(QStringLiteral("Jo"));
        find.findChild<QLineEdit*>("txtPostcode")->setText(QStringLiteral("30"));
        QTest::mouseClick(find.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        // The search result is painted before the window is grabbed.
        QApplication::processEvents();
        QVERIFY(find.grab().save(out.filePath(QStringLiteral("find-customer.png"))));
    }

    // A small marina of its own: the generated one gives its customers no boats.
    void customerDetailsWithBoats() {
        const QStringList folders = qEnvironmentVariable("BERTHWISE_SHOTS").split(QLatin1Char(':'));
        if (folders.size() != 2)
            QSKIP("set BERTHWISE_SHOTS=<db folder>:<output folder> to take the pictures");
        // A fresh TestEnv book is used here, so only the output folder is taken from
        // BERTHWISE_SHOTS.
        TestEnv env;
        const qint64 customer = env.addCustomer(QStringLiteral("Harriet"), QStringLiteral("Quillfeather"),
                                                {{"City", "Port Lincoln"}, {"Phone", "555 0142"}});
        env.insert(QStringLiteral("boat"), {{"CustomerID", customer},
                                            {"Name", "Sea Breeze"},
                                            {"Type", "sail"},
                                            {"LOA", 38.5},
                                            {"Beam", 12.2},
                                            {"Draft", 6.1},
                                            {"Registration", "SA 4471"},
                                            {"InsuranceCompany", "Harbour Mutual"},
                                            {"InsuranceExpiry", "2026-09-30 00:00:00"}});
        // The second boat leaves Beam, Draft and the insurance fields unset, so the picture shows
        // empty values beside filled ones.
        env.insert(QStringLiteral("boat"), {{"CustomerID", customer},
                                            {"Name", "Tender"},
                                            {"Type", "motor"},
                                            {"LOA", 11},
                                            {"Registration", "SA 4472"}});
        frmCustomer dialog(env.context(), customer, 0);
        dialog.show();
        QApplication::processEvents();
        QVERIFY(dialog.grab().save(QDir(folders.at(1)).filePath(QStringLiteral("customer-boats.png"))));
    }
};
// Registers the class so test_customers can run it when asked for it with -class.
BW_TEST(CustomerScreenshots)
#include "CustomerScreenshots.moc"
