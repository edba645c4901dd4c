#include "Reliability.h"
#include "context/SettingKeys.h"
#include "customers/ui/CustomerGrid.h"
#include "customers/ui/CustomerPanel.h"
#include "data/Backups.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/StartupSequence.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmRestoreBackup.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/ui/SimpleCalendarPanel.h"

#include "data/SchemaUpgrade.h"
#include "data/Transaction.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

#include <latch>
#include <sys/stat.h>
#include <thread>

namespace {
QStringList backupNames(const QString& folder) {
    return QDir(folder).entryList({"*.mdb"}, QDir::Files, QDir::Name);
}

int modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Enough customers with long addresses for a book of some hundred pages.
void fillBook(TestEnv& env, int customers) {
    Transaction tx(env.db());
    for (int i = 0; i < customers; ++i)
        env.addCustomer(QString::number(i), "Lee", {{"Address1", QString(600, QLatin1Char('n'))}});
    QVERIFY(tx.commit());
}

// Random bytes over the pages from `first` (1 is the first page) to the end of the file; on the
// first page the file's header (its first 100 bytes) stays.
void scramblePages(const QString& path, int first) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const int pageSize = 4096;
    const qint64 from = first == 1 ? 100 : qint64(pageSize) * (first - 1);
    QVERIFY(file.size() > from);
    QByteArray noise(int(file.size() - from), Qt::Uninitialized);
    QRandomGenerator random(24);
    for (char& c : noise)
        c = char(random.bounded(256));
    QVERIFY(file.seek(from));
    QCOMPARE(file.write(noise), qint64(noise.size()));
}

// A file of the given statements, made without the program's schema.
void makeFile(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign-file");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& statement : statements)
            QVERIFY2(QSqlQuery(db).exec(statement), qPrintable(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase("foreign-file");
}
} // namespace

class BackupTests : public QObject {
    Q_OBJECT
private slots:
    // One copy a day at most; the last 14 daily and 12 monthly copies stay, each whole and
    // holding what the database held.
    void dailyCopiesAndWhatIsKept() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        env.addCustomer("Ann", "Lee");
        const QString folder = Backups::folderFor(env.dbPath());
        QCOMPARE(folder, env.folder() + "/backups");
        QList<QDate> days;
        for (int m = 0; m < 15; ++m)
            days << QDate(2023, 1, 1).addMonths(m);
        for (int d = 0; d < 20; ++d)
            days << QDate(2024, 3, 5).addDays(d);
        for (const QDate& day : days) {
            QString made, error;
            QVERIFY2(Backups::makeDaily(env.db().path(), day, &made, &error), qPrintable(error));
            QVERIFY(!made.isEmpty());
        }
        QString made;
        QVERIFY(Backups::makeDaily(env.db().path(), QDate(2024, 3, 24), &made));
        QVERIFY(made.isEmpty()); // today's copy existed

        QStringList expected;
        for (int m = 3; m < 15; ++m)
            expected << "db-" + QDate(2023, 1, 1).addMonths(m).toString("yyyy-MM") + ".mdb";
        for (int d = 6; d < 20; ++d)
            expected << "db-" + QDate(2024, 3, 5).addDays(d).toString("yyyy-MM-dd") + ".mdb";
        expected.sort();
        QCOMPARE(backupNames(folder), expected);
        QVERIFY(QDir(folder).entryList({"*.part"}, QDir::Files).isEmpty());

        const QList<Backups::Entry> entries = Backups::list(folder);
        QCOMPARE(entries.size(), 26);
        QCOMPARE(entries.first().kind, Backups::Kind::Daily);
        QCOMPARE(entries.first().taken.date(), QDate(2024, 3, 24));
        QCOMPARE(entries.at(1).taken.date(), QDate(2024, 3, 23));
        for (const Backups::Entry& e : entries) {
            QVERIFY(Backups::check(e.path));
            QCOMPARE(e.customers, qint64(1));
            QCOMPARE(e.bookings, qint64(0));
        }
        QCOMPARE(frmRestoreBackup::describe(entries.first()), QString("Daily copy of 3/24/2024"));
    }

    // The first start of a day copies the database; a copy that cannot be written is told once,
    // and again only after one has succeeded in between.
    void startupBackupAndFailureToldOnce() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        Clock::setNow(dt("2024-09-01 08:00:00"));
        const QString folder = Backups::folderFor(env.dbPath());
        auto start = [&] {
            frmMain main(env.context());
            QVERIFY(RunStartup(main));
            // The backup is made behind the window, once it has painted.
            QTRY_VERIFY(!main.workBehind());
            env.context().setDatabase(nullptr);
        };
        start();
        QCOMPARE(backupNames(folder), QStringList({"db-2024-09-01.mdb", "db-2024-09.mdb"}));
        QVERIFY(MessageBox::log().isEmpty());

        // A file where the folder should be: nothing can be written there.
        QVERIFY(QDir(folder).removeRecursively());
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        Clock::setNow(dt("2024-09-02 08:00:00"));
        start();
        QCOMPARE(MessageBox::log().size(), 1);
        QCOMPARE(MessageBox::log().first().icon, MessageBox::Exclamation);
        QVERIFY(MessageBox::log().first().text.startsWith("The daily backup of the database could not be written to " +
                                                          QDir::toNativeSeparators(folder)));
        MessageBox::clearLog();
        Clock::setNow(dt("2024-09-03 08:00:00"));
        start();
        QVERIFY(MessageBox::log().isEmpty());

        QVERIFY(QFile::remove(folder));
        start();
        QVERIFY(MessageBox::log().isEmpty());
        QCOMPARE(env.settings().config(SettingKeys::BackupFailureTold, "<none>"), QString());
        QVERIFY(QDir(folder).removeRecursively());
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        Clock::setNow(dt("2024-09-04 08:00:00"));
        start();
        QCOMPARE(MessageBox::log().size(), 1);
        MessageBox::clearLog();
    }

    // File > Restore Backup...: the chosen copy replaces the database, the file as it was is kept,
    // and the main window shows the restored data.
    void restoreThroughTheMainWindow() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        Clock::setNow(dt("2024-09-01 08:00:00"));
        env.addCustomer("Ann", "Lee");
        frmMain& main = env.startMain();
        QVERIFY(Backups::makeDaily(env.db().path(), Clock::today()));
        env.addCustomer("Bob", "Ray");
        const qint64 slip = env.addSlip("A");
        env.addBooking(0, dt("2024-09-01 09:00:00"), dt("2024-09-02 09:00:00"), {slip});
        main.ViewCustomers();
        auto* grid = main.picCustomers()->findChild<CustomerGrid*>("gcust");
        QCOMPARE(grid->rowsInGrid(), 3);

        Clock::setNow(dt("2024-09-01 15:30:00"));
        QStringList listed;
        Modal::enqueue([&](QDialog& d) {
            auto* list = d.findChild<QTableWidget*>("lstBackups");
            for (int r = 0; r < list->rowCount(); ++r)
                listed << list->item(r, 0)->text() + " " + list->item(r, 1)->text() + " " + list->item(r, 2)->text();
            QVERIFY(!d.findChild<QPushButton*>("cmdRestore")->isEnabled());
            list->selectRow(0);
            d.findChild<QPushButton*>("cmdRestore")->click();
        });
        MessageBox::setNextAnswer(MessageBox::Yes);
        main.findChild<QAction*>("mnuFileRestoreBackup")->trigger();
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(listed, QStringList({"Daily copy of 9/1/2024 0 1", "Monthly copy of September 2024 0 1"}));
        QCOMPARE(MessageBox::log().size(), 2);
        QVERIFY(MessageBox::log().at(0).text.startsWith("Replace the database with the daily copy of 9/1/2024"));
        const QString kept = Backups::folderFor(env.dbPath()) + "/before-restore-2024-09-01-153000.mdb";
        QCOMPARE(MessageBox::log().at(1).text,
                 "The backup has been restored. The database as it was before is kept as " +
                     QDir::toNativeSeparators(kept) + ".");
        MessageBox::clearLog();

        QCOMPARE(env.count("customer"), 1);
        QCOMPARE(env.count("booking"), 0);
        // The main window reloaded its views on the restored data.
        QCOMPARE(grid->rowsInGrid(), 2);
        QCOMPARE(main.picArrivals()->selectedBookingId(), qint64(-1));
        // The file as it was before the restore is listed among the copies.
        const QList<Backups::Entry> entries = Backups::list(Backups::folderFor(env.dbPath()));
        QCOMPARE(entries.first().kind, Backups::Kind::BeforeRestore);
        QCOMPARE(entries.first().customers, qint64(2));
        QCOMPARE(entries.first().bookings, qint64(1));
    }

    // A damaged copy is listed as unreadable and never replaces the database.
    void damagedCopyIsRefused() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        env.addCustomer("Ann", "Lee");
        QVERIFY(Backups::makeDaily(env.db().path(), QDate(2024, 9, 1)));
        const QString copy = Backups::folderFor(env.dbPath()) + "/db-2024-09-01.mdb";
        {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(100);
            f.write(QByteArray(4096, 'x'));
        }
        QString error;
        QVERIFY(!Backups::restore(env.db(), copy, dt("2024-09-01 10:00:00"), nullptr, &error));
        QVERIFY(error.startsWith("The backup " + QDir::toNativeSeparators(copy) + " is damaged"));
        QCOMPARE(env.count("customer"), 1);
        const QList<Backups::Entry> entries = Backups::list(Backups::folderFor(env.dbPath()));
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.first().bookings, qint64(-1));
    }

    // The main reason to restore: the book is damaged while it is open. The damaged file cannot
    // pass the checked copy, so it is kept byte for byte under a name that says so, the restore goes
    // on, and the book opens again whole with the copy's data.
    void damagedBookIsRestoredAndKeptAsItWas() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        fillBook(env, 400);
        QVERIFY(Backups::makeDaily(env.db().path(), QDate(2024, 9, 1)));
        const QString copy = Backups::dailyPath(env.dbPath(), QDate(2024, 9, 1));
        env.addCustomer("Late", "Comer");
        QVERIFY(env.db().scalar("PRAGMA page_count").toInt() > 40);
        scramblePages(env.dbPath(), 8);
        QVERIFY(Backups::isDamaged(env.dbPath()));
        const QByteArray damaged = bytesOf(env.dbPath());

        QString kept, error;
        QVERIFY2(Backups::restore(env.db(), copy, dt("2024-09-02 10:00:00"), &kept, &error), qPrintable(error));
        QCOMPARE(kept, Backups::folderFor(env.dbPath()) + "/before-restore-2024-09-02-100000-damaged.mdb");
        QCOMPARE(bytesOf(kept), damaged);
        QCOMPARE(modeOf(kept), 0600);
        // Listed among the copies, unreadable, and it can be picked no more than any damaged copy.
        const QList<Backups::Entry> entries = Backups::list(Backups::folderFor(env.dbPath()));
        QCOMPARE(entries.first().path, kept);
        QCOMPARE(entries.first().kind, Backups::Kind::BeforeRestore);

        env.context().setDatabase(nullptr);
        QCOMPARE(Reliability::integrity(env.db()), QString("ok")); // opened with every check at open
        QCOMPARE(env.count("customer"), 400);
        QVERIFY(!Backups::isDamaged(env.dbPath()));
    }

    // A start that finds the book too damaged to open offers its copies instead of only ending:
    // declined, it ends as before with the file untouched; accepted, the chosen copy is restored
    // (the damaged file kept) and the program starts on it.
    void startWithADamagedBookOffersARestore() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        Clock::setNow(dt("2024-09-01 08:00:00"));
        fillBook(env, 50);
        QVERIFY(Backups::makeDaily(env.db().path(), Clock::today()));
        env.context().setDatabase(nullptr);
        scramblePages(env.dbPath(), 1);
        const QByteArray damaged = bytesOf(env.dbPath());
        Clock::setNow(dt("2024-09-02 08:00:00"));
        {
            frmMain main(env.context());
            MessageBox::setNextAnswer(MessageBox::No);
            QVERIFY(!RunStartup(main));
            QCOMPARE(MessageBox::log().size(), 1);
            const QString asked = MessageBox::log().first().text;
            QVERIFY2(asked.startsWith("Unable to open database " + env.dbPath() + "\n\n"), qPrintable(asked));
            QVERIFY2(asked.endsWith("The database file is damaged. Would you like to restore a backup of it now?"),
                     qPrintable(asked));
            MessageBox::clearLog();
            QCOMPARE(bytesOf(env.dbPath()), damaged);
        }
        frmMain main(env.context());
        MessageBox::setNextAnswer(MessageBox::Yes);
        Modal::enqueue([&](QDialog& d) {
            d.findChild<QTableWidget*>("lstBackups")->selectRow(0);
            d.findChild<QPushButton*>("cmdRestore")->click();
        });
        MessageBox::setNextAnswer(MessageBox::Yes);
        QVERIFY(RunStartup(main));
        QCOMPARE(Modal::pending(), 0);
        const QString kept = Backups::folderFor(env.dbPath()) + "/before-restore-2024-09-02-080000-damaged.mdb";
        QCOMPARE(MessageBox::log().size(), 3);
        QVERIFY(MessageBox::log().at(1).text.startsWith("Replace the database with the daily copy of 9/1/2024"));
        QCOMPARE(MessageBox::log().at(2).text,
                 "The backup has been restored. The database as it was before is kept as " +
                     QDir::toNativeSeparators(kept) + ".");
        MessageBox::clearLog();
        QCOMPARE(bytesOf(kept), damaged);
        QCOMPARE(env.count("customer"), 50);
        QTRY_VERIFY(!main.workBehind());
        QVERIFY(MessageBox::log().isEmpty());
        QVERIFY(!env.db().isReadOnly());
        env.context().setDatabase(nullptr);
    }

    // A damage the open does not read through for is found by the check behind the window, which
    // offers the copies at once; the chosen one is restored and the book takes writes again.
    void damageFoundBehindTheWindowOffersARestore() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        Clock::setNow(dt("2024-09-01 08:00:00"));
        fillBook(env, 400);
        QVERIFY(Backups::makeDaily(env.db().path(), Clock::today()));
        const int pages = env.db().scalar("PRAGMA page_count").toInt();
        env.context().setDatabase(nullptr);
        {
            QFile file(env.dbPath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(qint64(4096) * (pages - 2)));
            file.write(QByteArray(12, '\xff'));
        }
        Clock::setNow(dt("2024-09-01 09:00:00"));
        frmMain main(env.context());
        QVERIFY(RunStartup(main));
        MessageBox::setNextAnswer(MessageBox::Yes);
        Modal::enqueue([&](QDialog& d) {
            d.findChild<QTableWidget*>("lstBackups")->selectRow(0);
            d.findChild<QPushButton*>("cmdRestore")->click();
        });
        MessageBox::setNextAnswer(MessageBox::Yes);
        QTRY_COMPARE(MessageBox::log().size(), 3);
        QCOMPARE(MessageBox::log().at(0).icon, MessageBox::Critical);
        QVERIFY(MessageBox::log().at(0).text.startsWith("The file is damaged: "));
        QVERIFY(MessageBox::log().at(0).text.endsWith("Would you like to restore a backup now?"));
        QCOMPARE(MessageBox::log().at(2).text,
                 "The backup has been restored. The database as it was before is kept as " +
                     QDir::toNativeSeparators(Backups::folderFor(env.dbPath()) +
                                              "/before-restore-2024-09-01-090000-damaged.mdb") +
                     ".");
        MessageBox::clearLog();
        QTRY_VERIFY(!main.workBehind());
        QVERIFY(!env.db().isReadOnly());
        QCOMPARE(env.count("customer"), 400);
        QVERIFY(!Backups::isDamaged(env.dbPath()));
        env.context().setDatabase(nullptr);
    }

    // A copy must be a book of this program, as the open checks a book, before it replaces anything:
    // sound pages alone are not enough. The book stays as it was, no before-restore copy is made,
    // and the reason is given.
    void foreignFileIsNeverRestored_data() {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("reason");
        QTest::newRow("another program's tables") << "foreign"
                                                  << "The table bookingslip is missing.";
        QTest::newRow("a column missing") << "dropped column"
                                          << "The column address2 of the table customer is missing.";
        QTest::newRow("newer format version")
            << "newer" << SchemaUpgrade::newerBookMessage(SchemaUpgrade::currentVersion() + 1);
    }
    void foreignFileIsNeverRestored() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        QFETCH(QString, made);
        QFETCH(QString, reason);
        TestEnv env;
        env.addCustomer("Ann", "Lee");
        const QString folder = Backups::folderFor(env.dbPath());
        const QString file = folder + "/db-2024-09-01.mdb";
        if (made == "foreign") {
            QVERIFY(QDir().mkpath(folder));
            makeFile(file, {"CREATE TABLE booking (id INTEGER)", "CREATE TABLE customer (id INTEGER)"});
        } else {
            QVERIFY(Backups::makeDaily(env.db().path(), QDate(2024, 9, 1)));
            std::unique_ptr<Database> copy = Database::openAnother(file, false);
            QVERIFY(copy);
            const QString statement = made == "newer"
                                          ? QString("PRAGMA user_version = %1").arg(SchemaUpgrade::currentVersion() + 1)
                                          : QString("ALTER TABLE customer DROP COLUMN Address2");
            QString error;
            QVERIFY2(copy->exec(statement, {}, &error), qPrintable(error));
        }
        QVERIFY(Backups::check(file)); // sound pages
        const QString before = Reliability::snapshot(env.db());
        QString error;
        QVERIFY(!Backups::restore(env.db(), file, dt("2024-09-02 10:00:00"), nullptr, &error));
        QCOMPARE(error, "The file " + QDir::toNativeSeparators(file) +
                            " is not a backup of this program's reservation book: " + reason);
        QCOMPARE(Reliability::snapshot(env.db()), before);
        QVERIFY(QDir(folder).entryList({"before-restore-*"}).isEmpty());
    }

    // Two copies of the program starting on the same day: one makes the day's copy, the other
    // waits for it and finds it made; both say all is well and the copy is whole.
    void twoCopiesStartingTogetherMakeOneBackup() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        fillBook(env, 300);
        const QString path = env.dbPath();
        for (int day = 1; day <= 4; ++day) {
            const QDate today(2024, 9, day);
            QString made[2], error[2];
            bool ok[2] = {false, false};
            std::latch ready(2);
            auto copy = [&](int i) {
                ready.arrive_and_wait();
                // A page a step: each copy lasts long enough for the other to start meanwhile.
                ok[i] = Backups::makeDaily(path, today, &made[i], &error[i], nullptr, 1);
            };
            std::thread first(copy, 0), second(copy, 1);
            first.join();
            second.join();
            QVERIFY2(ok[0] && ok[1], qPrintable(error[0] + " / " + error[1]));
            QCOMPARE(int(made[0].isEmpty()) + int(made[1].isEmpty()), 1);
            QString problem;
            QVERIFY2(Backups::check(Backups::dailyPath(path, today), &problem), qPrintable(problem));
        }
        const QString folder = Backups::folderFor(path);
        QCOMPARE(backupNames(folder), QStringList({"db-2024-09-01.mdb", "db-2024-09-02.mdb", "db-2024-09-03.mdb",
                                                   "db-2024-09-04.mdb", "db-2024-09.mdb"}));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 5); // no temporary file, no lock
        for (const Backups::Entry& e : Backups::list(folder))
            QCOMPARE(e.customers, qint64(300));
    }

    // What copies killed half-way leave behind goes at the next backup, as do all but the newest
    // few before-restore copies; a month's copy that failed is made at the next attempt that day.
    void housekeeping() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        env.addCustomer("Ann", "Lee");
        const QString folder = Backups::folderFor(env.dbPath());
        QVERIFY(QDir().mkpath(folder));
        QStringList leftovers{"db-2024-09-01.mdb.part", "db-2024-09-01.mdb.part-journal",
                              "before-restore-2024-08-30-101010.mdb.part"};
        QStringList beforeRestore;
        for (int day = 1; day <= 7; ++day)
            beforeRestore << QString("before-restore-2024-08-%1-120000%2.mdb")
                                 .arg(day, 2, 10, QLatin1Char('0'))
                                 .arg(day == 6 ? "-damaged" : "");
        for (const QString& name : leftovers + beforeRestore) {
            QFile f(folder + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("left behind");
        }
        QVERIFY(Backups::makeDaily(env.db().path(), QDate(2024, 9, 1)));
        QCOMPARE(backupNames(folder),
                 QStringList({"before-restore-2024-08-03-120000.mdb", "before-restore-2024-08-04-120000.mdb",
                              "before-restore-2024-08-05-120000.mdb", "before-restore-2024-08-06-120000-damaged.mdb",
                              "before-restore-2024-08-07-120000.mdb", "db-2024-09-01.mdb", "db-2024-09.mdb"}));
        QCOMPARE(QDir(folder).entryList({"*.part*"}, QDir::Files).size(), 0);

        // The month's copy could not be written this morning: the next attempt of the day makes it.
        QVERIFY(QFile::remove(folder + "/db-2024-09.mdb"));
        QVERIFY(!Backups::dailyDone(env.dbPath(), QDate(2024, 9, 1)));
        QString made;
        QVERIFY(Backups::makeDaily(env.db().path(), QDate(2024, 9, 1), &made));
        QVERIFY(made.isEmpty());
        QVERIFY(Backups::check(folder + "/db-2024-09.mdb"));
        QVERIFY(Backups::dailyDone(env.dbPath(), QDate(2024, 9, 1)));
    }

    // The copies hold the whole customer file: the folder and every copy in it are the owner's
    // only, as the book is, whatever the umask and however the folder was made before.
    void copiesAreTheOwnersOnly() {
        SKIP_ON_SERVER("the daily copies are a file's; a server is backed up by its server");
        TestEnv env;
        env.addCustomer("Ann", "Lee");
        const QString folder = Backups::folderFor(env.dbPath());
        const mode_t umaskBefore = ::umask(022);
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(modeOf(folder), 0755);
        QString made, error;
        const bool ok = Backups::makeDaily(env.db().path(), QDate(2024, 9, 1), &made, &error);
        QString kept;
        const bool restored = Backups::restore(env.db(), made, dt("2024-09-01 12:00:00"), &kept, &error);
        ::umask(umaskBefore);
        QVERIFY2(ok && restored, qPrintable(error));
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(made), 0600);
        QCOMPARE(modeOf(folder + "/db-2024-09.mdb"), 0600);
        QCOMPARE(modeOf(kept), 0600);
        env.context().setDatabase(nullptr);
    }
};
BW_TEST(BackupTests)
#include "BackupTests.moc"
