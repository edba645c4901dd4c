// Pictures of the regional settings dialog and the configuration wizard's slips page, for the
// documentation. Runs only when asked:
//   BERTHWISE_CONFIG_SHOTS=<output folder> test_configwizard -class ConfigScreenshots
#include "ConfigTestHelpers.h"

#include "config/ConfigWizardState.h"
#include "config/ui/frmTerminology.h"
#include "config/ui/frmWizConfig_Slips.h"
#include "context/SettingKeys.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

class ConfigScreenshots : public QObject {
    Q_OBJECT
private slots:
    void regionalSettingsAndSlipsPage() {
        const QString out = qEnvironmentVariable("BERTHWISE_CONFIG_SHOTS");
        if (out.isEmpty())
            QSKIP("set BERTHWISE_CONFIG_SHOTS=<output folder> to take the pictures");
        TestEnv env;
        env.settings().setConfig(SettingKeys::PostCode, "Zip Code");
        env.settings().setConfig(SettingKeys::CheckinTime, "10:00 AM");
        for (const char* name : {"A1", "A2", "A3", "B1", "B2", "Fuel dock"})
            env.addSlip(name);
        frmMain& main = env.startMain();

        frmTerminology regional(env.context(), &main);
        regional.show();
        QApplication::processEvents();
        QVERIFY(regional.grab().save(QDir(out).filePath("regional-settings.png")));

        ConfigWizardState state;
        QVERIFY(state.start(env.context()));
        WizardSlipEntry added;
        added.name = "C1";
        state.addSlip(added);
        frmWizConfig_Slips page(state, &main);
        page.show();
        page.findChild<QLineEdit*>("txtName")->setText("C2");
        page.findChild<QCheckBox*>("chkHasPower")->setChecked(true);
        page.findChild<QLineEdit*>("txtLength")->setText("12.5");
        page.findChild<QLineEdit*>("txtWidth")->setText("4.2");
        ConfigTest::select(page, "B2");
        QApplication::processEvents();
        QVERIFY(page.grab().save(QDir(out).filePath("config-wizard-slips.png")));
    }
};
BW_TEST(ConfigScreenshots)
#include "ConfigScreenshots.moc"
