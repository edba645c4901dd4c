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

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
QStringList backupNames(const QString& folder) {
    return QDir(folder).entryList({"*.mdb"}, QDir::Files, QDir::Name);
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
};
BW_TEST(BackupTests)
#include "BackupTests.moc"
