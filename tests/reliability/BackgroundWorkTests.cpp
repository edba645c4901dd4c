#include "context/SettingKeys.h"
#include "data/Backups.h"
#include "data/Transaction.h"
#include "platform/Clock.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/MessageBox.h"
#include "shell/CleanCheck.h"
#include "shell/ui/BackupCommands.h"
#include "shell/ui/StartupSequence.h"
#include "shell/ui/frmMain.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Enough customers with long notes that a copy a page a step takes a while.
void fillBook(TestEnv& env, int customers) {
    Transaction tx(env.db());
    for (int i = 0; i < customers; ++i)
        env.addCustomer(QString::number(i), "Lee", {{"Address1", QString(600, QLatin1Char('n'))}});
    QVERIFY(tx.commit());
}

// Writes over the header of a page deep in the file, keeping its time: a damage open() does not
// read, which only the whole-file check finds.
void damageDeepPage(const QString& path, int pageSize, int pages) {
    const QDateTime modified = QFileInfo(path).lastModified();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(qint64(pageSize) * (pages - 2)));
    file.write(QByteArray(12, '\xff'));
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}
} // namespace

class BackgroundWorkTests : public QObject {
    Q_OBJECT
private slots:
    // The start-up's long work runs behind the painted window: today's copy, whole and checked,
    // with the month's copy the same file under a second name; the file's check, remembered when
    // clean, skipped while the file is unchanged and run again once it has changed. On a server
    // nothing of this runs.
    void startupWorkBehindTheWindow() {
        TestEnv env;
        Clock::setNow(dt("2024-09-01 08:00:00"));
        env.addCustomer("Ann", "Lee");
        frmMain main(env.context());
        QVERIFY(RunStartup(main));
        const QString folder = Backups::folderFor(env.dbPath());
        // Nothing is copied before the window has painted.
        QVERIFY(!QFile::exists(folder));
        QTRY_VERIFY(!main.workBehind());
        if (TestEngine::onServer()) {
            QVERIFY(!QFile::exists(folder));
            QVERIFY(!BackupCommands::DailyBackup(env.context(), &main));
            QVERIFY(!BackupCommands::CheckFile(env.context(), &main));
            QCOMPARE(env.settings().config(SettingKeys::LastCleanCheck, "<none>"), QString("<none>"));
            return;
        }
        const QString daily = folder + "/db-2024-09-01.mdb";
        const QString monthly = folder + "/db-2024-09.mdb";
        QCOMPARE(filesIn(folder), QStringList({"db-2024-09-01.mdb", "db-2024-09.mdb"}));
        QVERIFY(Backups::check(daily));
        QVERIFY(inodeOf(daily) != 0);
        QCOMPARE(inodeOf(monthly), inodeOf(daily));
        QVERIFY(MessageBox::log().isEmpty());
        // Pruning one name leaves the other whole.
        QVERIFY(QFile::remove(daily));
        QVERIFY(Backups::check(monthly));
        QCOMPARE(Backups::list(folder).first().customers, qint64(1));

        QCOMPARE(env.settings().config(SettingKeys::LastCleanCheck, QString()), CleanCheck::stampOf(env.dbPath()));
        QVERIFY(!BackupCommands::CheckFile(env.context(), &main));
        env.addCustomer("Bob", "Ray");
        QVERIFY(BackupCommands::CheckFile(env.context(), &main));
        QTRY_VERIFY(!LongWork::busy());
        QCOMPARE(env.settings().config(SettingKeys::LastCleanCheck, QString()), CleanCheck::stampOf(env.dbPath()));
        QVERIFY(MessageBox::log().isEmpty());
    }

    // The desk writes while the copy is under way: the write goes through at once and the copy,
    // started again by the engine, is whole and holds it.
    void deskWritesDuringTheBackup() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        fillBook(env, 300);
        QString error, made;
        LongWork::Outcome outcome = LongWork::Outcome::Failed;
        const QString path = env.dbPath();
        const std::shared_ptr<Progress> progress = LongWork::start(
            &env.context(),
            [&](Progress& p, QString* e) { return Backups::makeDaily(path, QDate(2024, 9, 1), &made, e, &p, 1); },
            [&](LongWork::Outcome o, const QString& e) {
                outcome = o;
                error = e;
            });
        QTRY_VERIFY(progress->done() > 5);
        QVERIFY(LongWork::busy());
        env.addCustomer("Zed", "Written");
        QTRY_VERIFY(!LongWork::busy());
        QVERIFY2(outcome == LongWork::Outcome::Done, qPrintable(error));
        QVERIFY(Backups::check(made));
        QCOMPARE(Backups::list(Backups::folderFor(path)).first().customers, qint64(301));
    }

    // The program closing (or the operator cancelling) mid-copy leaves nothing that could pass for
    // a backup; the next start makes it again.
    void cancelledBackupLeavesNothing() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        fillBook(env, 300);
        const QString path = env.dbPath();
        bool called = false;
        const std::shared_ptr<Progress> progress = LongWork::start(
            &env.context(),
            [&](Progress& p, QString* e) { return Backups::makeDaily(path, QDate(2024, 9, 1), nullptr, e, &p, 1); },
            [&](LongWork::Outcome, const QString&) { called = true; });
        QTRY_VERIFY(progress->done() > 5);
        LongWork::finishAll();
        QVERIFY(!LongWork::busy());
        QVERIFY(!called);
        QCOMPARE(filesIn(Backups::folderFor(path)), QStringList());
    }

    // A damage that open() no longer reads through for is found by the check behind the window:
    // told once, naming what was found, and from then on every write refuses.
    void damageFoundBehindTheWindow() {
        SKIP_ON_SERVER("a server keeps its own pages whole");
        TestEnv env;
        Clock::setNow(dt("2024-09-01 08:00:00"));
        fillBook(env, 400);
        const int pageSize = env.db().scalar("PRAGMA page_size").toInt();
        const int pages = env.db().scalar("PRAGMA page_count").toInt();
        env.context().setDatabase(nullptr);
        damageDeepPage(env.dbPath(), pageSize, pages);
        // Today's copy is there already: only the check runs.
        QVERIFY(QDir().mkpath(Backups::folderFor(env.dbPath())));
        QFile placeholder(Backups::dailyPath(env.dbPath(), Clock::today()));
        QVERIFY(placeholder.open(QIODevice::WriteOnly));
        placeholder.close();

        frmMain main(env.context());
        QVERIFY(RunStartup(main));
        QVERIFY(!env.db().isReadOnly());
        // Offered a restore (BackupTests restores); declined here.
        MessageBox::setNextAnswer(MessageBox::No);
        QTRY_VERIFY(!main.workBehind());
        QCOMPARE(MessageBox::log().size(), 1);
        QCOMPARE(MessageBox::log().first().icon, MessageBox::Critical);
        QVERIFY2(MessageBox::log().first().text.startsWith("The file is damaged: "),
                 qPrintable(MessageBox::log().first().text));
        MessageBox::clearLog();
        QVERIFY(env.db().isReadOnly());
        QString error;
        QVERIFY(!env.db().insert("customer", {{"FirstName", "Late"}, {"LastName", "Write"}}, nullptr, &error));
        QVERIFY2(error.startsWith("The database file is damaged"), qPrintable(error));
        QCOMPARE(env.settings().config(SettingKeys::LastCleanCheck, "<none>"), QString("<none>"));
    }

    // A program without a window (berthwise-export) checks at the door, unless the file is the
    // one that last passed: then even a damage slipped in under the same stamp goes unread, and
    // any change to the file brings the check back.
    void toolChecksOnlyAChangedFile() {
        SKIP_ON_SERVER("a server keeps its own pages whole");
        TestEnv env;
        fillBook(env, 400);
        const int pageSize = env.db().scalar("PRAGMA page_size").toInt();
        const int pages = env.db().scalar("PRAGMA page_count").toInt();
        env.context().setDatabase(nullptr);
        QString error;
        QVERIFY2(CleanCheck::open(env.settings(), env.dbPath(), &error), qPrintable(error));
        QCOMPARE(env.settings().config(SettingKeys::LastCleanCheck, QString()), CleanCheck::stampOf(env.dbPath()));

        const QString before = CleanCheck::stampOf(env.dbPath());
        damageDeepPage(env.dbPath(), pageSize, pages);
        QCOMPARE(CleanCheck::stampOf(env.dbPath()), before);
        QVERIFY2(CleanCheck::open(env.settings(), env.dbPath(), &error), qPrintable(error));
        QFile file(env.dbPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(!CleanCheck::open(env.settings(), env.dbPath(), &error));
        QVERIFY2(error.startsWith("The file is damaged: "), qPrintable(error));
    }
};
BW_TEST(BackgroundWorkTests)
#include "BackgroundWorkTests.moc"
