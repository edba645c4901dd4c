#include "Reliability.h"

#include "data/SchemaUpgrade.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QSet>
#include <QTest>

// Two copies of the program on one file book the same slip for overlapping stays, round after
// round: never do both get it, and no command is lost to the other copy's lock.
class RaceTests : public QObject {
    Q_OBJECT
private slots:
    void twoCopiesNeverBothWinASlip() {
        TestEnv env;
        env.addSlip("A1");
        env.addSlip("A2");
        const int rounds = 40;
        QProcess first, second;
        Reliability::startChild(first, {"race", env.dbPath(), QString::number(rounds), "0"});
        Reliability::startChild(second, {"race", env.dbPath(), QString::number(rounds), "24"});
        for (QProcess* p : {&first, &second}) {
            QVERIFY(p->waitForReadyRead(10000));
            QCOMPARE(p->readLine().trimmed(), QByteArray("ready"));
        }
        first.write("go\n");
        second.write("go\n");
        QMap<int, int> winners;
        for (QProcess* p : {&first, &second}) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitCode(), 0);
            const QList<QByteArray> lines = p->readAllStandardOutput().split('\n');
            for (const QByteArray& line : lines) {
                if (line.isEmpty())
                    continue;
                const QList<QByteArray> words = line.split(' ');
                if (words[0] == "won") {
                    winners[words[1].toInt()]++;
                } else {
                    // Losing means the slip was taken, never that the lock could not be had.
                    QVERIFY2(line.contains("has just booked slip A1"), line.constData());
                }
            }
        }
        for (int round = 0; round < rounds; ++round)
            QVERIFY2(winners.value(round) == 1,
                     qPrintable(QStringLiteral("round %1: %2 winners").arg(round).arg(winners.value(round))));
        QCOMPARE(env.count("booking"), 2 * rounds);
        QCOMPARE(env.count("bookingslip"), rounds);
        QStringList breaches;
        QVERIFY(SchemaUpgrade::ruleBreaches(env.db(), &breaches));
        QCOMPARE(breaches, QStringList());
    }
};
BW_TEST(RaceTests)
#include "RaceTests.moc"
