/*
 * Tests where the program looks for its database and how it prepares it there. Installed builds a
 * throwaway tree shaped like a package install, with a read-only empty template.
 * DatabaseLocation::Choose picks the DBPath setting first, then a db.mdb beside the program, then
 * the user's data folder. Prepare copies the template only into the user's folder. Further tests
 * cover the first-start notice shown through RunStartup, the SelfCheck report and
 * InstallLayout::ShareFolder. DataHome points XDG_DATA_HOME at the tree for a single test.
 */
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "platform/InstallLayout.h"
#include "platform/ui/MessageBox.h"
#include "shell/DatabaseLocation.h"
#include "shell/SelfCheck.h"
#include "shell/ui/ProgramIcons.h"
#include "shell/ui/StartupSequence.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {
// An installed tree in a temporary folder: <root>/bin for the program, <root>/share/berthwise with
// the help pages and the empty template, <root>/home for the user's data.
struct Installed {
    // QTemporaryDir removes the whole tree when Installed is destroyed.
    QTemporaryDir root;
    QString bin() const { return root.filePath("bin"); }
    QString share() const { return root.filePath("share/berthwise"); }
    // It ends in a slash, the same form DatabaseLocation::UserFolder gives when XDG_DATA_HOME is
    // <root>/home/data.
    QString userFolder() const { return root.filePath("home/data/Berthwise/"); }
    QString templateFile() const { return InstallLayout::TemplateDatabase(share()); }

    Installed() {
        QDir(root.path()).mkpath("bin");
        QDir(root.path()).mkpath("share/berthwise/help");
        QFile index(QDir(share()).filePath("help/index.html"));
        index.open(QIODevice::WriteOnly);
        index.write("<html></html>");
        index.close();
        QString error;
        // qFatal stops the whole run, since no test here can work without a template.
        if (!Database::create(templateFile(), &error))
            qFatal("template: %s", qPrintable(error));
        // As a package installs it: nobody may write it.
        QFile::setPermissions(templateFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
};

// XDG_DATA_HOME for one test, put back however the test ends.
struct DataHome {
    // The member initializer runs before the constructor body, so the old value is saved before it
    // is replaced.
    QByteArray saved = qgetenv("XDG_DATA_HOME");
    explicit DataHome(const QString& folder) { qputenv("XDG_DATA_HOME", folder.toUtf8()); }
    ~DataHome() { qputenv("XDG_DATA_HOME", saved); }
};

// Creates an empty file; it is closed when f goes out of scope.
void touch(const QString& file) {
    QFile f(file);
    f.open(QIODevice::WriteOnly);
}
} // namespace

class DatabaseLocationTests : public QObject {
    Q_OBJECT
private slots:
    void choice_data() {
        QTest::addColumn<QString>("dbPath"); // "<absent>" for no key
        QTest::addColumn<bool>("besideProgram");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("folder"); // SET, BIN and USER stand for the test's folders
        // A DBPath that is set always wins, even when its folder holds no db.mdb. An empty DBPath
        // counts as absent.
        QTest::newRow("DBPath set wins over a db.mdb beside the program")
            << "SET" << true << int(DatabaseLocation::Source::Setting) << "SET/";
        QTest::newRow("DBPath set to a folder without db.mdb is still the one")
            << "SET" << false << int(DatabaseLocation::Source::Setting) << "SET/";
        QTest::newRow("no DBPath, db.mdb beside the program")
            << "<absent>" << true << int(DatabaseLocation::Source::ProgramFolder) << "BIN/";
        QTest::newRow("empty DBPath, db.mdb beside the program")
            << "" << true << int(DatabaseLocation::Source::ProgramFolder) << "BIN/";
        QTest::newRow("no DBPath, nothing beside the program: the user's folder")
            << "<absent>" << false << int(DatabaseLocation::Source::UserFolder) << "USER";
        QTest::newRow("empty DBPath, nothing beside the program: the user's folder")
            << "" << false << int(DatabaseLocation::Source::UserFolder) << "USER";
    }
    void choice() {
        QFETCH(QString, dbPath);
        QFETCH(bool, besideProgram);
        QFETCH(int, source);
        QFETCH(QString, folder);
        Installed tree;
        const QString set = tree.root.filePath("marina");
        SettingsStore settings(tree.root.filePath("config"), "berthwise");
        // "<absent>" leaves the key unset. Otherwise "SET" is swapped for the marina folder, and
        // the empty string is stored as it is.
        if (dbPath != "<absent>")
            settings.setConfig(SettingKeys::DBPath, QString(dbPath).replace("SET", set));
        if (besideProgram)
            touch(QDir(tree.bin()).filePath("db.mdb"));
        const auto choice = DatabaseLocation::Choose(settings, tree.bin(), tree.userFolder());
        QCOMPARE(int(choice.source), source);
        // Setting and program-folder choices end in "/". The user folder already does.
        QCOMPARE(choice.folder,
                 folder.replace("SET", set).replace("BIN", tree.bin()).replace("USER", tree.userFolder()));
        // Only the user's folder is ever made or filled.
        QString error;
        const auto prepared = DatabaseLocation::Prepare(choice, tree.templateFile(), &error);
        // Only a UserFolder choice copies the template. The other sources report Ready and write
        // nothing.
        QCOMPARE(prepared, source == int(DatabaseLocation::Source::UserFolder) ? DatabaseLocation::Preparation::Copied
                                                                               : DatabaseLocation::Preparation::Ready);
        QCOMPARE(QFile::exists(tree.userFolder()), source == int(DatabaseLocation::Source::UserFolder));
        // Prepare never puts a db.mdb into the DBPath folder.
        QVERIFY(!QFile::exists(QDir(set).filePath("db.mdb")));
    }

    void userFolderFollowsXdgDataHome() {
        QTemporaryDir dir;
        DataHome home(dir.path());
        QCOMPARE(DatabaseLocation::UserFolder(), dir.path() + "/Berthwise/");
    }

    void copyIsAWritableDatabaseAndHappensOnce() {
        Installed tree;
        const DatabaseLocation::Choice choice{tree.userFolder(), DatabaseLocation::Source::UserFolder};
        QCOMPARE(DatabaseLocation::Prepare(choice, tree.templateFile()), DatabaseLocation::Preparation::Copied);
        const QString file = tree.userFolder() + "db.mdb";
        // No file with a ".new" suffix is left beside the copy.
        QVERIFY(!QFile::exists(file + ".new"));
        QString error;
        {
            auto db = Database::open(file, &error);
            QVERIFY2(db, qPrintable(error));
            // The copy can be written, although the template itself is read-only.
            QVERIFY(!db->isReadOnly());
            QVERIFY2(db->exec("INSERT INTO slip (name) VALUES (?)", {"Q7"}, &error), qPrintable(error));
        }
        // The marina's data is never replaced by the template again.
        QCOMPARE(DatabaseLocation::Prepare(choice, tree.templateFile()), DatabaseLocation::Preparation::Ready);
        auto db = Database::open(file, &error);
        // The row inserted earlier is still there, so the second Prepare did not copy again.
        QCOMPARE(db->scalar("SELECT count(*) FROM slip").toInt(), 1);
    }

    void missingTemplateFailsWithoutLeavingAFile() {
        Installed tree;
        // Owner write is given back before the template is removed.
        QFile::setPermissions(tree.templateFile(), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::remove(tree.templateFile()));
        const DatabaseLocation::Choice choice{tree.userFolder(), DatabaseLocation::Source::UserFolder};
        QString error;
        QCOMPARE(DatabaseLocation::Prepare(choice, tree.templateFile(), &error), DatabaseLocation::Preparation::Failed);
        // The message names the template path in native separators.
        QVERIFY2(error.contains(QDir::toNativeSeparators(tree.templateFile())), qPrintable(error));
        QVERIFY(!QFile::exists(tree.userFolder() + "db.mdb"));
    }

    // The installed program run from <root>/bin with no DBPath: the first start makes the database
    // in the user's folder and says where it is; the second start opens it without a word.
    void firstStartInTheUserFolderTellsOnce() {
        TestEnv env;
        Installed tree;
        // Makes the user's folder resolve to tree.userFolder().
        DataHome home(tree.root.filePath("home/data"));
        env.settings().setConfig(SettingKeys::DBPath, "");
        const QString file = tree.userFolder() + "db.mdb";
        // Two starts over the same settings, each with a fresh AppContext and main window.
        for (int start = 1; start <= 2; ++start) {
            MessageBox::clearLog();
            AppContext context(env.settings(), tree.bin());
            frmMain main(context);
            // Nothing is said while the splash is up: the notice waits for the window.
            QVERIFY(RunStartup(main, [](const std::function<bool()>& loadMain) {
                QVERIFY(loadMain());
                QVERIFY2(MessageBox::log().isEmpty(), qPrintable(MessageBox::texts().join(" | ")));
            }));
            QCOMPARE(context.db().path(), file);
            const auto log = MessageBox::log();
            if (start == 1) {
                QCOMPARE(log.size(), 1);
                QCOMPARE(log.first().icon, MessageBox::Information);
                QVERIFY2(log.first().text.contains(file), qPrintable(log.first().text));
                // and where the settings file is that can move it
                QVERIFY2(
                    log.first().text.endsWith(QDir::toNativeSeparators(env.settings().fileFor(SettingKeys::ConfigApp))),
                    qPrintable(log.first().text));
            } else {
                QVERIFY2(log.isEmpty(), qPrintable(MessageBox::texts().join(" | ")));
            }
        }
        // Nothing was written beside the program, and the operator's empty DBPath stays empty.
        QVERIFY(!QFile::exists(QDir(tree.bin()).filePath("db.mdb")));
        QCOMPARE(env.settings().config(SettingKeys::DBPath, "<none>"), QString());
    }

    // The installed tree here has no tips file: the check says so, names the rest, writes nothing.
    void selfCheckNamesWhatIsMissing() {
        Installed tree;
        SettingsStore settings(tree.root.filePath("config"), "berthwise");
        DataHome home(tree.root.filePath("home/data"));
        QString text;
        QTextStream out(&text);
        // Run returns false because the tips file is missing.
        QVERIFY(!SelfCheck::Run(tree.bin(), settings, ProgramIcons::application(), out));
        out.flush();
        const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
        // Five lines in this order: help, tips, template, icon, then the database it would use.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], "found    help       " + QDir(tree.share()).filePath("help/index.html"));
        QCOMPARE(lines[1], "MISSING  tips       " + QDir(tree.share()).filePath("TipOfTheDay.txt"));
        QCOMPARE(lines[2], "found    template   " + tree.templateFile());
        QCOMPARE(lines[3], QString("found    icon       :/icons/berthwise.svg"));
        QCOMPARE(lines[4], "database  " + tree.userFolder() +
                               "db.mdb (the user's data folder; the first start makes it from the template)");
        // The check only reports; it does not create the user's folder.
        QVERIFY(!QFile::exists(tree.userFolder()));
    }

    void helpAndTipsAreFoundInTheInstalledShareFolder() {
        Installed tree;
        // The program folder holds no help, so the share folder is <root>/share/berthwise.
        QCOMPARE(InstallLayout::ShareFolder(tree.bin()), tree.share());
        // A program folder holding the help (the build folder) is its own share folder.
        QDir(tree.bin()).mkpath("help");
        touch(QDir(tree.bin()).filePath("help/index.html"));
        QCOMPARE(InstallLayout::ShareFolder(tree.bin()), tree.bin());
    }
};
BW_TEST(DatabaseLocationTests)
#include "DatabaseLocationTests.moc"
