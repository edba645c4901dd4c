#include "BerthwiseVersion.h"
#include "context/SettingKeys.h"
#include "data/Database.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {
struct Run {
    bool exited = false; // false when a signal ended it
    int exitCode = -1;
    QString err;
    QString out;
};

// Runs one of the programs built beside the test programs, with its settings in `configDir`;
// with fileSizeLimitKiB, under that file-size limit (ulimit -f); without the variables `unset`.
Run runProgram(const QString& program, const QStringList& args, const QString& configDir, int fileSizeLimitKiB = 0,
               const QStringList& unset = {}) {
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset)
        environment.remove(name);
    environment.insert("XDG_CONFIG_HOME", configDir);
    // The window program's note on a missing runtime folder would come before what it says.
    const QString runtime = configDir + "/../runtime";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    p.setProcessEnvironment(environment);
    const QString path = QCoreApplication::applicationDirPath() + "/" + program;
    // A signal this test program ignores would stay ignored in the child: it starts with the
    // signal's default, as from a shell or cron.
    p.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    if (fileSizeLimitKiB > 0)
        p.start("bash",
                QStringList{"-c", QStringLiteral("ulimit -f %1; exec \"$0\" \"$@\"").arg(fileSizeLimitKiB), path} +
                    args);
    else
        p.start(path, args);
    Run run;
    if (!p.waitForFinished(60000))
        return run;
    run.exited = p.exitStatus() == QProcess::NormalExit;
    run.exitCode = p.exitCode();
    run.err = QString::fromUtf8(p.readAllStandardError());
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    return run;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}
} // namespace

// What every program does before its work: the window program, its self-check and the
// command-line tools refuse a settings file they cannot read, and report a write beyond the
// file-size limit instead of being ended by its signal.
class ProgramStartTests : public QObject {
    Q_OBJECT
private slots:
    // A garbled Moorwell.conf would send a tool to the database beside the program: a nightly
    // export would replace a good file with an empty one. Each refuses with the window's reason,
    // writes nothing and exits 1.
    void unreadableSettingsStopEveryProgram_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("settings");
        const QByteArray invalidUtf8("[Config]\nDBPath=/srv/marina-\xff\xfe/\n");
        static const char withNul[] = "[Config]\nDBPath=/srv/marina\0/\nFirstRun=False\n";
        const QByteArray nul(withNul, sizeof(withNul) - 1);
        const QStringList exportArgs{"customers", "--out", "@OUT@"};
        const QStringList selfCheck{"--self-check"};
        const QStringList adminSettings{"settings", "get", "CostPerNight"};
        QTest::newRow("export, invalid UTF-8") << "berthwise-export" << exportArgs << invalidUtf8;
        QTest::newRow("export, NUL byte") << "berthwise-export" << exportArgs << nul;
        QTest::newRow("self-check, invalid UTF-8") << "berthwise" << selfCheck << invalidUtf8;
        QTest::newRow("self-check, NUL byte") << "berthwise" << selfCheck << nul;
        QTest::newRow("admin settings, invalid UTF-8") << "berthwise-admin" << adminSettings << invalidUtf8;
        QTest::newRow("admin settings, NUL byte") << "berthwise-admin" << adminSettings << nul;
    }
    void unreadableSettingsStopEveryProgram() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, settings);
        TestEnv env;
        const QString settingsFile = env.settings().fileFor(SettingKeys::ConfigApp);
        writeFile(settingsFile, settings);
        const QString out = env.folder() + "/customers.csv";
        writeFile(out, "last night's good export\r\n");
        args.replaceInStrings("@OUT@", out);

        const Run run = runProgram(program, args, env.settings().configDir());
        QVERIFY(run.exited);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(program + ": The settings file " + QDir::toNativeSeparators(settingsFile) +
                                    " cannot be read: it is not a text file. Nothing was done"),
                 qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
        QCOMPARE(readFile(out), QByteArray("last night's good export\r\n"));
        QCOMPARE(readFile(settingsFile), settings);
    }

    // Beyond the file-size limit a write fails like a full disk: the tool says why, exits 1, and
    // the file it would have replaced stays as it was.
    void fileSizeLimitIsReported_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("export") << "berthwise-export";
        QTest::newRow("admin settings set") << "berthwise-admin";
    }
    void fileSizeLimitIsReported() {
        QFETCH(QString, program);
        TestEnv env;
        QStringList args;
        QString kept;
        if (program == "berthwise-export") {
            // Some 5 KB of customers, on either engine.
            for (int i = 0; i < 100; ++i)
                env.addCustomer(QStringLiteral("First %1").arg(i), "Last", {{"Email", "someone@example.com"}});
            kept = env.folder() + "/customers.csv";
            writeFile(kept, "last night's good export\r\n");
            args = QStringList{"customers", "--db", env.location(), "--out", kept};
        } else {
            // The settings of a desk's file: the book itself is written.
            const QString folder = env.folder() + "/desk";
            QVERIFY(QDir().mkpath(folder));
            QString error;
            QVERIFY2(Database::create(folder + "/db.mdb", &error), qPrintable(error));
            kept = folder + "/db.mdb";
            QVERIFY(QFileInfo(kept).size() > 2048);
            args = QStringList{"settings", "--db", folder, "set", SettingKeys::CostPerNight, "55"};
        }
        const QByteArray before = readFile(kept);

        const Run run = runProgram(program, args, env.settings().configDir(), 1);
        QVERIFY2(run.exited, "ended by a signal");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(program + ": "), qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
        if (program == "berthwise-export")
            QVERIFY2(run.err.contains("File too large"), qPrintable(run.err));
        QCOMPARE(readFile(kept), before);
    }

    // Over ssh or in a script there is no display: --help and --version answer all the same, and
    // the three programs give the one version number the package carries.
    void helpAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected"); // the whole output, or for the help a line in it
        const QString version(BERTHWISE_VERSION);
        QTest::newRow("window --version") << "berthwise"
                                          << "--version"
                                          << "Berthwise " + version + "\n";
        QTest::newRow("window -v") << "berthwise"
                                   << "-v"
                                   << "Berthwise " + version + "\n";
        QTest::newRow("window --help") << "berthwise"
                                       << "--help"
                                       << "  --self-check";
        QTest::newRow("window -h") << "berthwise"
                                   << "-h"
                                   << "  -v, --version";
        QTest::newRow("export --version") << "berthwise-export"
                                          << "--version"
                                          << "berthwise-export " + version + "\n";
        QTest::newRow("export --help") << "berthwise-export"
                                       << "--help"
                                       << "  -v, --version";
        QTest::newRow("admin --version") << "berthwise-admin"
                                         << "--version"
                                         << "berthwise-admin " + version + "\n";
        QTest::newRow("admin --help") << "berthwise-admin"
                                      << "--help"
                                      << "  -v, --version";
    }
    void helpAndVersionNeedNoDisplay() {
        QFETCH(QString, program);
        QFETCH(QString, option);
        QFETCH(QString, expected);
        TestEnv env;
        const QDir config(env.settings().configDir());
        const QStringList before = config.entryList(QDir::Files | QDir::NoDotAndDotDot);
        const Run run = runProgram(program, {option}, env.settings().configDir(), 0,
                                   {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
        QVERIFY2(run.exited, qPrintable(run.err));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        if (option == "--help" || option == "-h") {
            QVERIFY2(run.out.startsWith("Usage: "), qPrintable(run.out));
            QVERIFY2(run.out.contains(expected), qPrintable(run.out));
        } else {
            QCOMPARE(run.out, expected);
        }
        // Nothing was started: no settings file was written.
        QCOMPARE(config.entryList(QDir::Files | QDir::NoDotAndDotDot), before);
    }

    // Once Qt has taken its own options, an unknown one is refused like the tools refuse it.
    void windowProgramRefusesAnUnknownOption() {
        TestEnv env;
        const Run run = runProgram("berthwise", {"-platform", "offscreen", "--bogus"}, env.settings().configDir());
        QVERIFY(run.exited);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, QString("berthwise: Unknown option 'bogus'. (--help explains the options)\n"));
    }
};

BW_TEST(ProgramStartTests)
#include "ProgramStartTests.moc"
