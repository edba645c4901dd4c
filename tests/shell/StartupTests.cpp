/*
 * Qt Test cases for the program's start: where the database folder comes from, which file each
 * kind of setting is written to, how an unopenable database ends the start, how a new book takes
 * its marina settings, and which prompts, tips and wizards the first and later starts show. Most
 * cases build a TestEnv, which gives the test its own temporary folder, settings store and
 * database, and then either call RunStartup on a fresh frmMain or start the main window through
 * the environment. Answers to message boxes and handlers for modal dialogs are queued before the
 * code that shows them runs, and are taken in the order queued. Afterwards the tests read
 * MessageBox::log, Modal::pending and a QSignalSpy on frmMain::commandRun to see what was shown
 * and which commands ran.
 */
#include "context/MarinaSettings.h"
#include "context/SettingKeys.h"
#include "platform/Desktop.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/Startup.h"
#include "shell/ui/StartupSequence.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// Each private slot is one test; a slot ending in _data supplies the rows that the slot of the
// same name, without the suffix, runs once per row.
class StartupTests : public QObject {
    Q_OBJECT
private slots:
    void databaseFolder_data() {
        QTest::addColumn<QString>("stored"); // "<absent>" for no key
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("storedAfter");
        // A missing key resolves to the program folder plus a slash, and resolving must not create
        // the key.
        QTest::newRow("absent: program folder, not written") << "<absent>"
                                                             << "PROG/"
                                                             << "<absent>";
        // An empty value also falls back to the program folder, but the empty value itself stays
        // stored.
        QTest::newRow("empty: program folder") << ""
                                               << "PROG/"
                                               << "";
        // The operator's value stays as written; the slash is added for the start only.
        QTest::newRow("no separator: slash appended, not stored") << "/srv/marina"
                                                                  << "/srv/marina/"
                                                                  << "/srv/marina";
        QTest::newRow("slash kept") << "/srv/marina/"
                                    << "/srv/marina/"
                                    << "/srv/marina/";
        // A trailing backslash counts as a separator just as a slash does, so nothing is appended.
        QTest::newRow("backslash kept") << "C:\\Marina\\"
                                        << "C:\\Marina\\"
                                        << "C:\\Marina\\";
    }
    // Resolves the stored folder against the program folder and checks both the result and what is
    // left in the store, so that resolving never rewrites the operator's setting.
    void databaseFolder() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QFETCH(QString, storedAfter);
        QTemporaryDir dir;
        SettingsStore settings(dir.path(), "berthwise");
        if (stored != "<absent>")
            settings.setConfig(SettingKeys::DBPath, stored);
        // "PROG" stands for the program folder passed below: "PROG/" becomes "/opt/berthwise/".
        expected.replace("PROG", "/opt/berthwise");
        QCOMPARE(Startup::ResolveDatabaseFolder(settings, "/opt/berthwise"), expected);
        if (storedAfter == "<absent>")
            QVERIFY(!settings.contains(SettingKeys::ConfigApp, SettingKeys::ConfigSection, SettingKeys::DBPath));
        else
            QCOMPARE(settings.config(SettingKeys::DBPath, "<none>"), storedAfter);
    }

    // Config values and options go to two files in the same folder: setConfig writes the config
    // group of the shared file, and setOption writes the file named after the application passed
    // to the store.
    void settingsLiveInOneIniFilePerApplication() {
        QTemporaryDir dir;
        SettingsStore settings(dir.path(), "berthwise");
        settings.setConfig(SettingKeys::PostCode, "Zip Code");
        settings.setOption(SettingKeys::ShowTipsAtStartup, "0");
        QVERIFY(QFile::exists(dir.filePath("Moorwell.conf")));
        QVERIFY(QFile::exists(dir.filePath("berthwise.conf")));
        QFile ini(dir.filePath("Moorwell.conf"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray text = ini.readAll();
        QVERIFY(text.contains("[Config]"));
        QVERIFY(text.contains("PostCode=Zip Code"));
        // A second store on the same folder reads "0" rather than the default "1", so the option
        // reached the disk and was not just held in memory.
        QCOMPARE(SettingsStore(dir.path(), "berthwise").option(SettingKeys::ShowTipsAtStartup, "1"), QString("0"));
    }

    // Two ways a book cannot open: no file at all, or a file whose bytes are not a database.
    void unopenableDatabaseEndsStartup_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a database") << QByteArray("hello marina") << true;
    }
    // Checks that start-up stops before the main window is shown, reports exactly one critical
    // message with only an OK button, and leaves the file as it found it: a missing one is not
    // created and a bad one is not deleted.
    void unopenableDatabaseEndsStartup() {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        TestEnv env;
        // TestEnv has already made a working db.mdb, so it is removed first and the "missing" row
        // really has no file.
        QFile::remove(env.dbPath());
        if (exists) {
            QFile f(env.dbPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        frmMain main(env.context());
        QVERIFY(!RunStartup(main));
        QVERIFY(!main.isVisible());
        const auto log = MessageBox::log();
        QCOMPARE(log.size(), 1);
        // The file's name, then the reason.
        QVERIFY2(log.first().text.startsWith("Unable to open database " + env.folder() + "/db.mdb\n\n"),
                 qPrintable(log.first().text));
        QCOMPARE(log.first().icon, MessageBox::Critical);
        QCOMPARE(log.first().buttons, MessageBox::Ok);
        QCOMPARE(QFile::exists(env.dbPath()), exists);
    }

    // The first open of a book without marina settings takes this desk's from Moorwell.conf,
    // read as start-up has always read them, and writes them to the book; later opens read the
    // book, whatever the desk's file says by then.
    void firstOpenTakesTheDesksSettings() {
        // The desk's values are written in forms the book does not keep: "45.50" becomes 4550
        // hundredths, "12.5%" becomes 12.5, and the check-in time "noon" is not taken, so 9:00 is
        // expected in its place.
        TestEnv env;
        env.settings().setConfig(SettingKeys::CostPerNight, "45.50");
        env.settings().setConfig(SettingKeys::SalesTaxPercentage, "12.5%");
        env.settings().setConfig(SettingKeys::PostCode, "Zip Code");
        env.settings().setConfig(SettingKeys::CheckinTime, "noon");
        env.settings().setConfig(SettingKeys::MaxStayNights, "30");
        env.startMain();
        const MarinaSettings& marina = env.context().marina();
        QCOMPARE(marina.costPerNight, 4550);
        QCOMPARE(marina.salesTaxPercentage, 12.5);
        QCOMPARE(marina.postCode, QString("Zip Code"));
        // Sales tax name and hold minutes were never set in the desk file, so these compare
        // against the values used when no setting exists.
        QCOMPARE(marina.salesTaxName, QString("Sales Tax"));
        QCOMPARE(marina.checkinTime, QTime(9, 0));
        QCOMPARE(marina.maxStayNights, 30);
        QCOMPARE(marina.holdMinutes, 30);
        // The book stores normalised text, not the desk's: "45.50" becomes "45.5", the percent
        // sign is dropped, times are written as "9:00 AM", and keys never set, such as the
        // check-out time and an empty marina name, are stored too.
        const QList<QPair<QString, QString>> stored = {
            {SettingKeys::CostPerNight, "45.5"},   {SettingKeys::SalesTaxPercentage, "12.5"},
            {SettingKeys::PostCode, "Zip Code"},   {SettingKeys::SalesTaxName, "Sales Tax"},
            {SettingKeys::CheckinTime, "9:00 AM"}, {SettingKeys::CheckoutTime, "2:00 PM"},
            {SettingKeys::MaxStayNights, "30"},    {SettingKeys::HoldMinutes, "30"},
            {SettingKeys::MarinaName, ""},
        };
        for (const auto& [key, value] : stored)
            QCOMPARE(env.marinaSetting(key), value);
        // One row per key of MarinaSettings::keys(), so no key is missing or written twice.
        QCOMPARE(env.count("marinasetting"), qint64(MarinaSettings::keys().size()));

        // The book now holds them: another desk's file (or this one changed) no longer counts.
        env.settings().setConfig(SettingKeys::CostPerNight, "99");
        // Releasing and reopening the database makes the context read the marina settings again;
        // the cost must still be 45.5 although the desk file now says 99.
        env.context().setDatabase(nullptr);
        env.context().setDatabase(Database::open(env.location()));
        QCOMPARE(env.context().marina().costPerNight, 4550);
        QCOMPARE(env.marinaSetting(SettingKeys::CostPerNight), QString("45.5"));
    }

    // One locale per row, each with its own currency symbol, so the default is seen to follow the
    // locale.
    void currencySymbolDefaultsToTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "$";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QString::fromUtf8("€");
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QString::fromUtf8("£");
    }
    void currencySymbolDefaultsToTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, symbol);
        // The default locale is restored straight after start-up and before any QCOMPARE, because
        // a failing compare returns early and would otherwise leave the locale changed for every
        // later test.
        const QLocale saved;
        QLocale::setDefault(locale);
        TestEnv env;
        env.startMain();
        QLocale::setDefault(saved);
        QCOMPARE(env.context().marina().currencySymbol, symbol);
    }

    // A currency symbol stored in the config wins over the locale's.
    void storedCurrencySymbolWins() {
        TestEnv env;
        env.settings().setConfig(SettingKeys::CurrencySymbol, "NZ$");
        env.startMain();
        QCOMPARE(env.context().marina().currencySymbol, QString("NZ$"));
    }

    // Only a stored "0" hides the tip; "5" shows that any other value, not just "1", counts as on.
    void tipOfTheDayAtStartup_data() {
        QTest::addColumn<QString>("stored"); // "<absent>" for no key
        QTest::addColumn<bool>("shown");
        QTest::newRow("absent") << "<absent>" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("0") << "0" << false;
    }
    // One accept handler is queued for the tip window: when the tip is shown it uses the handler
    // (none left), and when it is not, the handler is still pending and is cleared so that it
    // cannot answer a dialog in a later test.
    void tipOfTheDayAtStartup() {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        TestEnv env;
        // TestEnv wrote ShowTipsAtStartup=0 into the Options group; removing the group gives the
        // "<absent>" row a store with no key.
        QSettings(env.settings().fileFor("berthwise"), QSettings::IniFormat).remove("Options");
        if (stored != "<absent>")
            env.settings().setOption(SettingKeys::ShowTipsAtStartup, stored);
        frmMain main(env.context());
        QSignalSpy commands(&main, &frmMain::commandRun);
        Modal::enqueue([](QDialog& d) { d.accept(); });
        QVERIFY(RunStartup(main));
        QCOMPARE(commands.contains(QVariantList{"TipOfTheDay"}), shown);
        QCOMPARE(Modal::pending(), shown ? 0 : 1);
        Modal::clear();
    }

    // Removes the FirstRun flag that TestEnv set, so start-up asks its first-run questions;
    // cancelling both must still record the run, and a second start must ask nothing.
    void firstRunAsksOnceEvenWhenCancelled() {
        TestEnv env;
        QSettings(env.settings().fileFor("Moorwell"), QSettings::IniFormat).remove("Config/FirstRun");
        {
            // The inner block destroys the first main window before the second start, as a real
            // restart would.
            frmMain main(env.context());
            QSignalSpy commands(&main, &frmMain::commandRun);
            MessageBox::setNextAnswer(MessageBox::Cancel);
            MessageBox::setNextAnswer(MessageBox::Cancel);
            QVERIFY(RunStartup(main));
            QCOMPARE(MessageBox::texts().size(), 2);
            QVERIFY(MessageBox::texts().at(0).startsWith("We've noticed that this is the first time"));
            QCOMPARE(MessageBox::texts().at(1), QString("Would you like to run the 'Configuration Wizard' now?"));
            // The second question offers Yes, No and Cancel, and Cancel must not run the wizard.
            QCOMPARE(MessageBox::log().at(1).buttons, MessageBox::Yes | MessageBox::No | MessageBox::Cancel);
            QVERIFY(!commands.contains(QVariantList{"ConfigurationWizard"}));
        }
        QCOMPARE(env.settings().config(SettingKeys::FirstRun, "<none>"), QString("False"));
        // Clears the first start's messages so that the empty check sees only the second start.
        MessageBox::clearLog();
        frmMain again(env.context());
        QVERIFY(RunStartup(again));
        QVERIFY(MessageBox::log().isEmpty());
    }

    // The very first start asks about the tutorial and shows nothing else: the tip waits for the
    // next start.
    void firstStartLeavesTheTipForLater() {
        // Both the FirstRun flag and the Options group are removed, so the tip would show if the
        // first start did not hold it back.
        TestEnv env;
        QSettings(env.settings().fileFor("Moorwell"), QSettings::IniFormat).remove("Config/FirstRun");
        QSettings(env.settings().fileFor("berthwise"), QSettings::IniFormat).remove("Options");
        {
            frmMain main(env.context());
            QSignalSpy commands(&main, &frmMain::commandRun);
            MessageBox::setNextAnswer(MessageBox::No);
            MessageBox::setNextAnswer(MessageBox::No);
            QVERIFY(RunStartup(main));
            QCOMPARE(MessageBox::log().size(), 2);
            QVERIFY(!commands.contains(QVariantList{"TipOfTheDay"}));
            // No dialog was queued, so any modal window during the first start counts as
            // unexpected.
            QCOMPARE(Modal::unexpectedCount(), 0);
        }
        frmMain again(env.context());
        QSignalSpy commands(&again, &frmMain::commandRun);
        Modal::enqueue([](QDialog& d) { d.accept(); });
        QVERIFY(RunStartup(again));
        QVERIFY(commands.contains(QVariantList{"TipOfTheDay"}));
        QCOMPARE(Modal::pending(), 0);
    }

    // Yes to the tutorial opens the help; the configuration wizard, modal, would block the page
    // behind it, so it comes once the operator has closed the help window.
    void wizardWaitsForTheTutorialToClose() {
        // Desktop test mode is turned off only around FirstRun, so a real help window opens and
        // can be closed; it is turned back on at once so that later calls are recorded again.
        TestEnv env;
        frmMain& main = env.startMain();
        QSignalSpy commands(&main, &frmMain::commandRun);
        QString wizardPage;
        // The queued handler records which wizard page opened and cancels there, which changes no
        // settings.
        Modal::enqueue([&](QDialog& d) {
            wizardPage = d.objectName();
            QTest::mouseClick(d.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        });
        MessageBox::setNextAnswer(MessageBox::Yes);
        Desktop::setTestMode(false); // a real help window, so that it can be closed
        main.FirstRun();
        Desktop::setTestMode(true);
        HelpWindow* help = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<HelpWindow*>(w); h && h->isVisible())
                help = h;
        QVERIFY(help);
        // Lets any queued events run, so the check below shows the wizard is waiting for the help
        // window and not merely not yet scheduled.
        QCoreApplication::processEvents();
        QVERIFY(!commands.contains(QVariantList{"ConfigurationWizard"}));
        QCOMPARE(Modal::pending(), 1);
        help->close();
        // QTRY_VERIFY polls while events run, since the wizard starts only after the close is
        // handled.
        QTRY_VERIFY(commands.contains(QVariantList{"ConfigurationWizard"}));
        QCOMPARE(wizardPage, QString("frmWizConfig_Welcome"));
        QCOMPARE(Modal::pending(), 0);
    }

    // Yes to the first question runs both the tutorial and the wizard without asking the second; a
    // second column of 0 means the second question is never asked.
    void firstRunAnswers_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second"); // 0 when not asked
        QTest::addColumn<bool>("tutorial");
        QTest::addColumn<bool>("wizard");
        QTest::newRow("yes: tutorial and wizard") << int(MessageBox::Yes) << 0 << true << true;
        QTest::newRow("no, yes: wizard only") << int(MessageBox::No) << int(MessageBox::Yes) << false << true;
        QTest::newRow("no, no: nothing") << int(MessageBox::No) << int(MessageBox::No) << false << false;
    }
    // Drives FirstRun directly on a started main window with the row's answers and checks the
    // number of messages, whether the expected help call was made and whether the wizard command
    // ran.
    void firstRunAnswers() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, tutorial);
        QFETCH(bool, wizard);
        TestEnv env;
        frmMain& main = env.startMain();
        QSignalSpy commands(&main, &frmMain::commandRun);
        // The data columns hold ints, so they are cast back to MessageBox::Button.
        MessageBox::setNextAnswer(MessageBox::Button(first));
        if (second)
            MessageBox::setNextAnswer(MessageBox::Button(second));
        // The wizard opens on its welcome page; cancelling it there changes nothing.
        QString wizardPage;
        if (wizard)
            Modal::enqueue([&](QDialog& d) {
                wizardPage = d.objectName();
                QTest::mouseClick(d.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
            });
        main.FirstRun();
        QCOMPARE(wizardPage, wizard ? QString("frmWizConfig_Welcome") : QString());
        QCOMPARE(MessageBox::log().size(), second ? 2 : 1);
        QCOMPARE(Desktop::calls().contains("help context 3"), tutorial);
        QCOMPARE(commands.contains(QVariantList{"ConfigurationWizard"}), wizard);
    }
};
BW_TEST(StartupTests)
#include "StartupTests.moc"
