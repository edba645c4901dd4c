#include "Reliability.h"

#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <QThread>

// A child process runs random multi-row commands on one file and is killed (SIGKILL) at random
// moments; after every kill the file must be sound and hold whole commands only.
class CrashTests : public QObject {
    Q_OBJECT
private slots:
    void killedMidCommandLeavesWholeCommandsOnly() {
        SKIP_ON_SERVER("kills a writer of the file and reads its journal");
        TestEnv env;
        for (int i = 1; i <= 30; ++i)
            env.addSlip(QStringLiteral("S%1").arg(i));
        QRandomGenerator random(20261213);
        int bookingsSeen = 0;
        int midCommand = 0;
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            Reliability::startChild(child, {"crash", env.dbPath(), QString::number(random.generate())});
            QVERIFY(child.waitForReadyRead(10000));
            QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
            QThread::msleep(20 + random.bounded(120));
            child.kill(); // SIGKILL: no handler, no clean-up
            QVERIFY(child.waitForFinished(5000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            if (QFileInfo(env.dbPath() + "-journal").size() > 0)
                ++midCommand; // killed inside a transaction: the opening below must roll it back

            // The hot journal is rolled back on opening.
            QString error;
            QStringList warnings;
            auto db = Database::open(env.dbPath(), &error, &warnings);
            QVERIFY2(db, qPrintable(error));
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(" | ")));
            QCOMPARE(Reliability::integrity(*db), QString("ok"));
            QCOMPARE(db->scalar("SELECT count(*) FROM pragma_foreign_key_check").toInt(), 0);
            // A booking marked as given its slips holds exactly three consecutive ones; an unmarked
            // one holds none: a half-written slip step shows as anything else.
            Query q = db->query("SELECT b.id, b.NoAdults, count(l.id), min(l.SlipID), max(l.SlipID)"
                                " FROM booking AS b LEFT JOIN bookingslip AS l ON l.BookingID = b.id GROUP BY b.id");
            while (q.next()) {
                const bool given = q.value(1).toInt() == 1;
                const int links = q.value(2).toInt();
                QVERIFY2(given ? links == 3 && q.value(4).toLongLong() - q.value(3).toLongLong() == 2 : links == 0,
                         qPrintable(QStringLiteral("booking %1: %2 links").arg(q.value(0).toString()).arg(links)));
                ++bookingsSeen;
            }
            QVERIFY(q.ok());
            // A customer step is whole: the customer made for a booking is linked to it.
            QCOMPARE(db->scalar("SELECT count(*) FROM customer AS c JOIN booking AS b ON b.id = c.LastName"
                                " WHERE b.customerid <> c.ID")
                         .toInt(),
                     0);
            QCOMPARE(db->scalar("SELECT count(*) FROM booking WHERE customerid <> 0 AND customerid NOT IN"
                                " (SELECT id FROM customer)")
                         .toInt(),
                     0);
        }
        QVERIFY(bookingsSeen > 0); // the children did write
        qInfo("%d of 25 kills came inside a command", midCommand);
        QVERIFY(midCommand > 0);
    }
};
BW_TEST(CrashTests)
#include "CrashTests.moc"
