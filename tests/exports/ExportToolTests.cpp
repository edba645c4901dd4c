/*
 * Runs the berthwise-export program as a separate process against the fixture's marina and checks
 * what it leaves behind: the file for each kind of export, its owner-only mode, the exit code, a
 * one-line reason on standard error, and the help text. runTool gives each run the en_US locale
 * and a settings folder of the test's own, so dates and amounts match the fixture's expected texts
 * and the user's settings play no part. The terminal progress is tested in-process, by drawing one
 * Progress to a pipe and to a pseudo-terminal.
 */
#include "ExportFixture.h"

#include "context/SettingKeys.h"
#include "platform/Progress.h"
#include "platform/TerminalProgress.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ExportFixture;

namespace {
// Keeps exitCode at -1 and both texts empty when the process did not finish normally, so every
// comparison on it fails.
struct Run {
    int exitCode = -1;
    QString err;
    QString out;
};

// Runs berthwise-export (built beside the test programs) in an en_US environment whose settings
// live in `configDir`.
Run runTool(const QStringList& args, const QString& configDir) {
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Fixes the locale so dates such as "6/14/26 9:00:00 AM" and amounts with a decimal point come
    // out as the fixture expects.
    environment.insert("LC_ALL", "en_US.UTF-8");
    // Points the settings at configDir; usesTheProgramsDatabaseSetting relies on this to hand the
    // tool the test's own DBPath.
    environment.insert("XDG_CONFIG_HOME", configDir);
    p.setProcessEnvironment(environment);
    p.start(QCoreApplication::applicationDirPath() + "/berthwise-export", args);
    Run run;
    // Waits up to 60 seconds; on a timeout or a crash the untouched Run is returned.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = p.exitCode();
    run.err = QString::fromUtf8(p.readAllStandardError());
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    return run;
}
} // namespace

class ExportToolTests : public QObject {
    Q_OBJECT
private slots:
    // The tool writes what the menu commands write, from the folder or the file named by --db (on
    // the server run, from the server's address).
    void writesEachKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("dbIsFolder");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("customers, folder") << "customers" << true << customersFile();
        QTest::newRow("reservations, file") << "reservations" << false << reservationsFile();
        // The mailing list is the addresses joined by ", " with no line end after the last one.
        QTest::newRow("mailing-list, folder")
            << "mailing-list" << true << QByteArray("ann@example.com, bob@example.com");
    }
    void writesEachKind() {
        QFETCH(QString, kind);
        QFETCH(bool, dbIsFolder);
        QFETCH(QByteArray, expected);
        TestEnv env;
        fill(env);
        const QString out = env.folder() + "/out.csv";
        // On the server engine the database is named by its address; otherwise by its folder or by
        // the database file itself, so both forms of --db are tried.
        const QString db = TestEngine::onServer() ? env.location() : dbIsFolder ? env.folder() : env.dbPath();
        // With umask 022 a file created plainly would be 0644, so a 0600 result shows the tool
        // sets the mode itself.
        const mode_t umaskBefore = ::umask(022); // the tool's own, as a cron job would start it
        const Run run = runTool({kind, "--db", db, "--out", out}, env.folder() + "/config");
        ::umask(umaskBefore);
        QCOMPARE(run.err, QString()); // no progress either: standard error is a pipe here
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readFile(out), expected);
        // Readable by its owner only, as the book is.
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(out).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0600);
    }

    // On a terminal the progress is one line redrawn in place, left at its last figure; on a pipe
    // nothing is written at all.
    void progressIsDrawnOnATerminalOnly() {
        Progress progress;
        progress.setStage("Exporting reservations...");
        progress.setTotal(200);
        progress.setDone(90);
        // 90 of a total of 200 is 45%.
        QCOMPARE(TerminalProgress::line(progress), QString("Exporting reservations... 45%"));

        // On a pipe the progress must write nothing, not even when it is destroyed: once the write
        // end is closed, read returns 0 bytes.
        int pipeEnds[2];
        QVERIFY(::pipe(pipeEnds) == 0);
        {
            const TerminalProgress shown(progress, pipeEnds[1]);
            QVERIFY(!shown.drawing());
        }
        ::close(pipeEnds[1]);
        char byte;
        QCOMPARE(::read(pipeEnds[0], &byte, 1), ssize_t(0));
        ::close(pipeEnds[0]);

        // A pseudo-terminal pair: the progress writes to the terminal end, and what it drew is
        // read back from the master.
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        QVERIFY(terminal >= 0);
        {
            const TerminalProgress shown(progress, terminal);
            QVERIFY(shown.drawing());
            // Done is raised to the total while shown is alive, so the last figure drawn is 100%.
            progress.setDone(200);
        }
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        QByteArray drawn;
        char buffer[256];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            drawn.append(buffer, n);
        QVERIFY2(drawn.startsWith("\r") && drawn.contains("\rExporting reservations... 100%"), drawn.constData());
        ::close(terminal);
        ::close(master);
    }

    // Without --db the program's own rule: the DBPath setting of the user's settings.
    void usesTheProgramsDatabaseSetting() {
        TestEnv env; // its settings point DBPath at its folder
        fill(env);
        const QString out = env.folder() + "/today.csv";
        const Run run = runTool({"customers", "--out", out}, env.settings().configDir());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readFile(out), customersFile());
    }

    void failsWithOneLineReason_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reasonStart");
        // Usage errors exit with 2, failures while running with 1.
        QTest::newRow("unknown kind") << "kind" << 2 << "berthwise-export: unknown kind \"bookings\"";
        QTest::newRow("no --out") << "noout" << 2 << "berthwise-export: --out FILE is missing";
        QTest::newRow("missing database") << "missingdb" << 1 << "berthwise-export: Unable to open database ";
        QTest::newRow("foreign database") << "foreigndb" << 1 << "berthwise-export: Unable to open database ";
        QTest::newRow("file cannot be written") << "unwritable" << 1 << "berthwise-export: Unable to write to file ";
    }
    void failsWithOneLineReason() {
        QFETCH(QString, failure);
        QFETCH(int, exitCode);
        QFETCH(QString, reasonStart);
        TestEnv env;
        fill(env);
        QString kind = "customers", db = TestEngine::onServer() ? env.location() : env.folder();
        QString out = env.folder() + "/out.csv";
        if (failure == "kind")
            kind = "bookings";
        if (failure == "missingdb")
            db = env.folder() + "/nowhere";
        if (failure == "foreigndb") {
            db = env.folder() + "/foreign.mdb";
            // A text file under a database's name, which the tool must refuse to open.
            writeFile(db, "name,address\r\nnot,a database\r\n");
        }
        if (failure == "unwritable")
            out = env.folder() + "/missing/out.csv";
        QStringList args{kind, "--db", db};
        if (failure != "noout")
            args << "--out" << out;
        const Run run = runTool(args, env.folder() + "/config");
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.startsWith(reasonStart), qPrintable(run.err));
        // Exactly one newline: the whole reason is one line.
        QCOMPARE(run.err.count('\n'), 1);
        // On every failure no output file is left behind.
        QVERIFY(!QFile::exists(out));
    }

    void helpExplainsTheKinds() {
        TestEnv env;
        const Run run = runTool({"--help"}, env.folder() + "/config");
        QCOMPARE(run.exitCode, 0);
        for (const char* word : {"customers", "reservations", "today", "mailing-list", "--db", "--out", "Exit status"})
            QVERIFY2(run.out.contains(QLatin1String(word)), word);
    }
};

BW_TEST(ExportToolTests)
#include "ExportToolTests.moc"
