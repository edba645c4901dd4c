// Pictures of the regional settings dialog, the configuration wizard's slips page and the list of
// bookings that no longer fit, for the documentation. Runs only when asked:
//   BERTHWISE_CONFIG_SHOTS=<output folder> test_configwizard -class ConfigScreenshots
#include "ConfigTestHelpers.h"

#include "boats/BoatStore.h"
#include "boats/ui/frmNoLongerFit.h"
#include "config/ConfigWizardState.h"
#include "config/ui/frmTerminology.h"
#include "config/ui/frmWizConfig_Slips.h"
#include "context/SettingKeys.h"
#include "platform/Clock.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

// Each slot returns through QSKIP unless BERTHWISE_CONFIG_SHOTS holds a folder, then builds a
// marina in a fresh TestEnv, shows one window and saves its grab as a PNG in that folder; a save
// that fails fails the test.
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
        // Several slips, one of them with a space in its name, so the slips page and the dialogs
        // have a list to show.
        for (const char* name : {"A1", "A2", "A3", "B1", "B2", "Fuel dock"})
            env.addSlip(name);
        frmMain& main = env.startMain();

        frmTerminology regional(env.context(), &main);
        regional.show();
        // Processing events after show lets the window lay itself out and paint before it is
        // grabbed.
        QApplication::processEvents();
        QVERIFY(regional.grab().save(QDir(out).filePath("regional-settings.png")));

        // The state is started from the context and given the added slip C1 before the page is
        // built, so the page lists it beside the table's slips; the boxes filled next show a slip
        // still being typed.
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
        page.findChild<QLineEdit*>("txtDepth")->setText("2.4");
        // Selecting B2 puts a highlighted row in the picture.
        ConfigTest::select(page, "B2");
        QApplication::processEvents();
        QVERIFY(page.grab().save(QDir(out).filePath("config-wizard-slips.png")));
    }

    void bookingsThatNoLongerFit() {
        const QString out = qEnvironmentVariable("BERTHWISE_CONFIG_SHOTS");
        if (out.isEmpty())
            QSKIP("set BERTHWISE_CONFIG_SHOTS=<output folder> to take the pictures");
        TestEnv env;
        // Fixing the clock makes the picture the same whatever day it is taken.
        Clock::setNow(dt("2026-06-01 09:00:00"));
        struct Stay {
            const char* first;
            const char* last;
            const char* boat;
            double loa, beam, draft;
            const char* slip;
            const char* from;
        };
        const QList<Stay> stays = {
            {"Ann", "Lee", "Kestrel", 38, 12, 6, "A1", "2026-06-12 12:00:00"},
            {"Tom", "Hale", "Sea Wren", 36, 13.5, 5, "A2", "2026-06-20 12:00:00"},
            {"Mia", "Roth", "Northern Light", 44, 13, 7.5, "B1", "2026-07-03 12:00:00"},
        };
        for (const Stay& s : stays) {
            // All three slips get the same two numbers here; the two updates after the loop change
            // the A slips and B1.
            const qint64 slip = env.addSlip(s.slip, 46, 15);
            BoatRecord boat;
            boat.customerId = env.addCustomer(s.first, s.last);
            boat.name = s.boat;
            boat.type = "sail";
            boat.loa = s.loa;
            boat.beam = s.beam;
            boat.draft = s.draft;
            QString error;
            // The boat must be saved before the booking, because boat.id is read for the booking's
            // BoatID; on failure BoatStore's error text is shown.
            QVERIFY2(BoatStore::save(env.db(), &boat, &error), qPrintable(error));
            // Each stay becomes a four-day booking from its start, on its own slip, tied to its
            // boat.
            env.addBooking(boat.customerId, dt(s.from), dt(s.from).addDays(4), {slip}, {{"BoatID", boat.id}});
        }
        // The pier was surveyed again: A shorter, B shallower.
        QVERIFY(env.db().exec("UPDATE slip SET length = 35, width = 13.5 WHERE name LIKE 'A%'"));
        QVERIFY(env.db().exec("UPDATE slip SET Depth = 8 WHERE name = 'B1'"));
        frmMain& main = env.startMain();
        frmNoLongerFit list(env.context(), &main);
        // Refresh must succeed before the window is shown, so the grab holds the listed bookings.
        QVERIFY(list.Refresh());
        list.show();
        QApplication::processEvents();
        QVERIFY(list.grab().save(QDir(out).filePath("bookings-no-longer-fit.png")));
        // Resets the clock fixed at the start, so tests that run later in the same process do not
        // inherit 1 June.
        Clock::reset();
    }
};
BW_TEST(ConfigScreenshots)
#include "ConfigScreenshots.moc"
