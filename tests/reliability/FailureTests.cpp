/*
 * Checks that each multi-row command of the program either succeeds or leaves the file exactly as
 * it was, under a failing row write, a full disk, a lock held by another connection, a file-size
 * limit and a read-only file. Each case builds a fresh World with makeWorld and takes a
 * Reliability::snapshot of the tables. It then brings on the failure, runs one entry of commands()
 * and, when that fails, compares the snapshot again. failWriteNumber must come after the snapshot
 * and stopFailing right after the command, before any further check.
 */
#include "Reliability.h"

#include "booking/BookingStepStore.h"
#include "config/SlipConfiguration.h"
#include "customers/CustomerDeletion.h"
#include "data/BookingDeletion.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>

#include <functional>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// A marina with two booked stays and a free one; the commands below change several rows each.
struct World {
    // Ids of the four slips A1 to A4, as returned by env.addSlip.
    qint64 a1, a2, a3, a4;
    qint64 ann;
    qint64 booked; // Ann's, on A1 and A2
    qint64 other;  // on A3, the days before
    // A stay with no customer (id 0) and no slips, the target of the customer step.
    qint64 unbooked;
};

// padding puts that many 'x' into Ann's Address1 and into each booking's Notes, so the rows are
// longer; fullDisk passes 1500, the other tests none.
World makeWorld(TestEnv& env, int padding = 0) {
    World w;
    const QString pad(padding, QLatin1Char('x'));
    // What is tested is that a failed command leaves nothing behind, which is the rollback's work,
    // not the flushes to disk: without them the many small worlds of the table build at once.
    env.db().exec("PRAGMA synchronous = OFF");
    w.a1 = env.addSlip("A1");
    w.a2 = env.addSlip("A2");
    w.a3 = env.addSlip("A3");
    w.a4 = env.addSlip("A4");
    w.ann = env.addCustomer("Ann", "Lee", {{"Address1", pad}});
    w.booked =
        env.addBooking(w.ann, dt("2026-07-10 09:00:00"), dt("2026-07-12 14:00:00"), {w.a1, w.a2}, {{"Notes", pad}});
    w.other = env.addBooking(0, dt("2026-07-07 09:00:00"), dt("2026-07-09 14:00:00"), {w.a3}, {{"Notes", pad}});
    w.unbooked = env.addBooking(0, dt("2026-08-01 09:00:00"), dt("2026-08-03 14:00:00"), {}, {{"Notes", pad}});
    return w;
}

// One named multi-row command: name is the data row's name in failingStatementAtEachStep, and run
// returns whether the command succeeded, putting its error text in the QString.
struct Command {
    const char* name;
    std::function<bool(Database&, const World&, QString*)> run;
};

QList<Command> commands() {
    return {
        {"new booking",
         [](Database& db, const World&, QString* e) {
             qint64 id;
             return BookingStepStore::createBooking(db, QDate(2026, 9, 1), QTime(9, 0), QTime(14, 0), &id, e);
         }},
        {"dates step, dropping a slip now held",
         [](Database& db, const World& w, QString* e) {
             // Moves the other booking to 8 to 11 July, which now overlaps the booked stay of 10
             // to 12 July.
             return BookingStepStore::saveDates(
                 db, w.other, {"Jo", dt("2026-07-08 09:00:00"), dt("2026-07-11 14:00:00"), QString()}, e);
         }},
        {"slips step",
         [](Database& db, const World& w, QString* e) {
             // Gives the booked stay A3 and A4 and keeps A1, so A2 is dropped: links are both
             // removed and added.
             return BookingStepStore::saveSlips(db, w.booked, {w.a3, w.a4, w.a1}, e);
         }},
        {"customer step, new customer",
         [](Database& db, const World& w, QString* e) {
             CustomerStep step;
             step.adults = "2";
             step.customer.firstName = "Bea";
             step.customer.lastName = "Moss";
             // The 3000-character address makes the new customer row long.
             step.customer.address1 = QString(3000, 'y');
             return BookingStepStore::saveCustomerStep(db, w.unbooked, step, e);
         }},
        {"cancel booking",
         [](Database& db, const World& w, QString* e) { return BookingDeletion::removeBooking(db, w.booked, e); }},
        {"delete customer",
         [](Database& db, const World& w, QString* e) { return CustomerDeletion::deleteCustomer(db, w.ann, e); }},
        {"slip configuration: remove a booked slip, add one",
         [](Database& db, const World& w, QString* e) {
             QList<SlipEntry> entries;
             if (!SlipConfiguration::load(db, &entries, e))
                 return false;
             // Removes A1, which the booked stay holds, and adds a slip with a 3001-character
             // name.
             entries.removeIf([&](const SlipEntry& s) { return s.id == w.a1; });
             SlipEntry added;
             added.name = "B" + QString(3000, 'z');
             entries << added;
             return SlipConfiguration::apply(db, entries, e);
         }},
    };
}

// Makes the n-th row written to any table fail, through temporary triggers of this connection.
void failWriteNumber(Database& db, int n) {
    // The temp table holds one countdown row: the number of row writes still allowed before the
    // failure.
    QVERIFY(db.exec("CREATE TEMP TABLE IF NOT EXISTS injected (left INTEGER)"));
    QVERIFY(db.exec("DELETE FROM injected"));
    QVERIFY(db.exec("INSERT INTO injected VALUES (?)", {n}));
    // Temp triggers belong to this connection only and cover these four tables, not settings. Each
    // row write first lowers the count, and the write that brings it to 0 or below raises ABORT.
    // With n = 3, writes one and two leave 2 and 1, and the third aborts.
    for (const char* table : {"booking", "bookingslip", "customer", "slip"}) {
        for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
            const QString name = QStringLiteral("inject_%1_%2").arg(table, op);
            // Dropped first so that a second call in the same connection does not fail on an
            // existing trigger.
            QVERIFY(db.exec("DROP TRIGGER IF EXISTS temp." + name));
            QVERIFY(db.exec(
                QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON main.%3 BEGIN"
                               " UPDATE injected SET left = left - 1;"
                               " SELECT RAISE(ABORT, 'injected failure') WHERE (SELECT left FROM injected) <= 0;"
                               " END")
                    .arg(name, op, table)));
        }
    }
}

void stopFailing(Database& db) {
    // Disarms by raising the count rather than dropping the triggers, so writes after the command
    // pass.
    QVERIFY(db.exec("UPDATE injected SET left = 1000000"));
}
} // namespace

// Each multi-row command fails whole under every failure the machine can bring, and says so.
class FailureTests : public QObject {
    Q_OBJECT
private slots:
    void failingStatementAtEachStep_data() {
        QTest::addColumn<int>("command");
        // Each row carries only the index into commands(); the name labels the row in the output.
        for (int i = 0; i < commands().size(); ++i)
            QTest::newRow(commands().at(i).name) << i;
    }
    void failingStatementAtEachStep() {
        SKIP_ON_SERVER("failures injected into the file's connection, disk and locks");
        QFETCH(int, command);
        const Command c = commands().at(command);
        // Raises n until the command succeeds, that is until it writes fewer than n rows. Each n
        // gets a new TestEnv, so earlier runs leave no rows behind.
        for (int n = 1;; ++n) {
            TestEnv env;
            const World w = makeWorld(env);
            Database& db = env.db();
            const QString before = Reliability::snapshot(db);
            failWriteNumber(db, n);
            QString error;
            const bool ok = c.run(db, w, &error);
            stopFailing(db);
            if (ok) {
                // Success at n = 1 would mean no trigger ever counted a write.
                QVERIFY2(n > 1, "the command wrote nothing");
                QVERIFY(Reliability::snapshot(db) != before);
                break;
            }
            QVERIFY2(!error.isEmpty(), qPrintable(QStringLiteral("write %1").arg(n)));
            QCOMPARE(Reliability::snapshot(db), before);
            // Bounds the loop if a command never succeeds.
            QVERIFY(n < 60);
        }
    }

    // The file may not grow: commands that need a new page fail whole, the others succeed.
    void fullDisk() {
        SKIP_ON_SERVER("failures injected into the file's connection, disk and locks");
        int failed = 0;
        for (const Command& c : commands()) {
            TestEnv env;
            const World w = makeWorld(env, 1500);
            Database& db = env.db();
            // The page count becomes the limit, so any write that needs a new page fails.
            QVERIFY(db.exec("PRAGMA max_page_count = " + db.scalar("PRAGMA page_count").toString()));
            const QString before = Reliability::snapshot(db);
            QString error;
            if (!c.run(db, w, &error)) {
                ++failed;
                // A failing command must name the full disk and change no row; a succeeding one
                // only has to leave the file sound.
                QVERIFY2(error.contains("full"), qPrintable(QString(c.name) + ": " + error));
                QCOMPARE(Reliability::snapshot(db), before);
            }
            QCOMPARE(Reliability::integrity(db), QString("ok"));
        }
        QVERIFY(failed >= 2); // at least the long customer and the long slip name
    }

    // Another copy holds the file for longer than the wait: the command says so and changes nothing.
    void lockedFile() {
        SKIP_ON_SERVER("failures injected into the file's connection, disk and locks");
        for (const Command& c : commands()) {
            TestEnv env;
            const World w = makeWorld(env);
            Database& db = env.db();
            const QString before = Reliability::snapshot(db);
            sqlite3* other = nullptr;
            // A second, raw connection takes an exclusive lock that db cannot get past.
            QCOMPARE(sqlite3_open(env.dbPath().toUtf8().constData(), &other), SQLITE_OK);
            QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            // db waits 50 ms for the lock, then gives up.
            db.setBusyTimeout(50);
            QString error;
            const bool ok = c.run(db, w, &error);
            // Released before the checks, since a failing QVERIFY returns from the function at
            // once.
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
            QVERIFY2(!ok, c.name);
            QVERIFY2(error.contains("another copy of the program"), qPrintable(error));
            QCOMPARE(Reliability::snapshot(db), before);
        }
    }

    // A file-size limit (SIGXFSZ ignored, as the program does) fails the write like a full disk.
    void fileSizeLimit() {
        SKIP_ON_SERVER("failures injected into the file's connection, disk and locks");
        TestEnv env;
        const World w = makeWorld(env);
        Database& db = env.db();
        const QString before = Reliability::snapshot(db);
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        // The soft limit becomes the current file size, so any growth of the file fails.
        small.rlim_cur = rlim_t(QFile(env.dbPath()).size());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        CustomerStep step;
        step.customer.firstName = "Bea";
        step.customer.address1 = QString(20000, 'y'); // needs new pages
        QString error;
        const bool ok = BookingStepStore::saveCustomerStep(db, w.unbooked, step, &error);
        // Restored before the checks, so a failing check does not leave the limit on the test
        // process.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(Reliability::snapshot(db), before);
        QCOMPARE(Reliability::integrity(db), QString("ok"));
    }

    void readOnlyFileRefusesEveryWrite() {
        SKIP_ON_SERVER("failures injected into the file's connection, disk and locks");
        TestEnv env;
        makeWorld(env);
        env.context().setDatabase(nullptr);
        // File 0444 and folder 0755; the readonly child drops to an unprivileged user when run as
        // root, so these bits bind it as well.
        QCOMPARE(chmod(QFile::encodeName(env.dbPath()).constData(), 0444), 0);
        QCOMPARE(chmod(QFile::encodeName(env.folder()).constData(), 0755), 0);
        QProcess child;
        Reliability::startChild(child, {"readonly", env.dbPath()});
        QVERIFY(child.waitForFinished(20000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitCode(), 0);
        const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        // The child's lines, in order: the read-only flag, the warning, the errors of create,
        // notes and remove, then the customer count.
        QCOMPARE(lines.value(0), QString("readonly yes"));
        QVERIFY2(lines.value(1).startsWith("warning The database is read-only: it can be looked at"), qPrintable(out));
        for (int i = 2; i <= 4; ++i)
            QVERIFY2(lines.value(i).endsWith(" The database is read-only"), qPrintable(lines.value(i)));
        // Ann is the world's only customer, so the count stays 1.
        QCOMPARE(lines.value(5), QString("customers 1"));
    }
};
BW_TEST(FailureTests)
#include "FailureTests.moc"
