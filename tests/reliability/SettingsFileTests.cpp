#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "platform/ui/MessageBox.h"
#include "shell/Startup.h"
#include "shell/ui/StartupSequence.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class SettingsFileTests : public QObject {
    Q_OBJECT
private slots:
    // A settings file that exists but cannot be read ends the start with a message naming it:
    // the program neither opens the database of its own folder nor asks the first-run questions.
    void unreadableSettingsRefuseTheStart_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("configuration folder is a file") << "configfile";
        QTest::newRow("not text") << "binary";
        QTest::newRow("a line that is no entry") << "garbage";
    }
    void unreadableSettingsRefuseTheStart() {
        QFETCH(QString, kind);
        TestEnv env;
        // A database in the program's folder that the program must not fall back on.
        const QString configDir = env.settings().configDir();
        QString settingsFile = env.settings().fileFor(SettingKeys::ConfigApp);
        std::unique_ptr<SettingsStore> store;
        if (kind == "folder") {
            QVERIFY(QFile::remove(settingsFile));
            QVERIFY(QDir().mkpath(settingsFile));
        } else if (kind == "configfile") {
            const QString file = env.folder() + "/not-a-folder";
            writeFile(file, "x");
            store = std::make_unique<SettingsStore>(file, "berthwise");
            settingsFile = store->fileFor(SettingKeys::ConfigApp);
        } else if (kind == "binary") {
            writeFile(settingsFile, QByteArray("[Config]\nDBPath=\xff\xfe\x00\x01\n", 19));
        } else {
            writeFile(settingsFile, "[Config]\nDBPath=/srv/marina/\nthis line lost its equals sign\n");
        }
        SettingsStore& settings = store ? *store : env.settings();
        QString reason;
        QVERIFY(!settings.check(SettingKeys::ConfigApp, &reason));
        QVERIFY(!reason.isEmpty());
        const QByteArray before = readFile(settingsFile);
        // Writes leave such a file alone.
        QVERIFY(!settings.write(SettingKeys::ConfigApp, SettingKeys::ConfigSection, SettingKeys::FirstRun, "False"));
        QCOMPARE(readFile(settingsFile), before);

        AppContext context(settings, env.folder());
        frmMain main(context);
        QVERIFY(!RunStartup(main));
        QVERIFY(!context.hasDatabase());
        const auto log = MessageBox::log();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().icon, MessageBox::Critical);
        QVERIFY2(log.first().text.startsWith("The settings file " + QDir::toNativeSeparators(settingsFile) +
                                             " cannot be read: " + reason),
                 qPrintable(log.first().text));
        MessageBox::clearLog();
    }

    // DBPath written by hand is the folder meant: commas, semicolons and a trailing backslash
    // are part of it, the next line is not swallowed, and starting the program rewrites nothing
    // the operator wrote.
    void handWrittenDatabaseFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("comma") << "Marina, North";
        QTest::newRow("semicolon") << "Marina;South";
        QTest::newRow("trailing backslash") << "Marina\\";
        QTest::newRow("quotes and equals") << "\"Bay\"=2";
    }
    void handWrittenDatabaseFolder() {
        QFETCH(QString, name);
        TestEnv env;
        // The folder as written, with "/" before the file unless it already ends in "\".
        const QString folder = env.folder() + "/" + name;
        const QString dbFile = Startup::DatabaseFile(name.endsWith('\\') ? folder : folder + "/");
        if (!name.endsWith('\\'))
            QVERIFY(QDir().mkpath(folder));
        QString error;
        {
            auto db = Database::create(dbFile, &error);
            QVERIFY2(db, qPrintable(error));
            db->insert("slip", {{"name", "Marker"}});
        }
        const QString settingsFile = env.settings().fileFor(SettingKeys::ConfigApp);
        const QByteArray dbLine = "DBPath = " + folder.toUtf8();
        writeFile(settingsFile, "; the marina's own settings\n[Config]\n" + dbLine +
                                    "\nCostPerNight=55\nFirstRun=True\nShow Tips = kept\n");
        QCOMPARE(Startup::ResolveDatabaseFolder(env.settings(), "/opt/berthwise"),
                 name.endsWith('\\') ? folder : folder + "/");
        QCOMPARE(env.settings().config(SettingKeys::CostPerNight, "<none>"), QString("55"));

        frmMain main(env.context());
        MessageBox::setNextAnswer(MessageBox::Cancel);
        MessageBox::setNextAnswer(MessageBox::Cancel);
        QVERIFY(RunStartup(main));
        QCOMPARE(main.context().db().path(), dbFile);
        QCOMPARE(main.context().db().scalar("SELECT name FROM slip").toString(), QString("Marker"));
        // Only the first-run flag changed, on its own line.
        QCOMPARE(readFile(settingsFile), "; the marina's own settings\n[Config]\n" + dbLine +
                                             "\nCostPerNight=55\nFirstRun=False\nShow Tips = kept\n");
        MessageBox::clearLog();
    }

    // Values written by the program read back as written, including those that need quoting.
    void valuesRoundTrip() {
        QTemporaryDir dir;
        SettingsStore settings(dir.path(), "berthwise");
        const QStringList values{"a, b; c",     " padded ", "C:\\Marina\\", "\"quoted\"",
                                 "line\nbreak", "",         "x=y",          "Rénée €"};
        for (int i = 0; i < values.size(); ++i)
            QVERIFY(settings.write("Moorwell", "Config", QString("Key %1/é").arg(i), values.at(i)));
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(settings.read("Moorwell", "Config", QString("Key %1/é").arg(i), "<none>"), values.at(i));
        QVERIFY(settings.contains("Moorwell", "Config", "Key 5/é"));
        QVERIFY(!settings.contains("Moorwell", "Config", "Key 99"));
        QVERIFY(!settings.contains("Moorwell", "Other", "Key 0/é"));
        QVERIFY(settings.check("Moorwell"));
        QVERIFY(settings.check("NoSuchFileYet"));

        // A file written on another system keeps its line ends, comments and spacing.
        const QString crlf = dir.filePath("Crlf.conf");
        writeFile(crlf, "# kept\r\n[Config]\r\nDBPath = C:\\Marina\\\r\nFirstRun=True\r\n");
        QVERIFY(settings.write("Crlf", "Config", "FirstRun", "False"));
        QVERIFY(settings.write("Crlf", "Options", "Current Tip", "3"));
        QCOMPARE(readFile(crlf), QByteArray("# kept\r\n[Config]\r\nDBPath = C:\\Marina\\\r\nFirstRun=False\r\n\r\n"
                                            "[Options]\r\nCurrent%20Tip=3\r\n"));
        QCOMPARE(settings.read("Crlf", "Config", "DBPath", "<none>"), QString("C:\\Marina\\"));
    }
};
BW_TEST(SettingsFileTests)
#include "SettingsFileTests.moc"
