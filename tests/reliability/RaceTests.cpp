#include "Reliability.h"

#include "booking/BookingStepStore.h"
#include "booking/SlipAvailability.h"
#include "data/BookingHolds.h"
#include "data/SchemaUpgrade.h"
#include "platform/Clock.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QSet>
#include <QTest>

#include <barrier>
#include <thread>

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
        Reliability::startChild(first, {"race", env.location(), QString::number(rounds), "0"});
        Reliability::startChild(second, {"race", env.location(), QString::number(rounds), "24"});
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

    // Two desks (two processes) make bookings through the wizard at the same moment, round after
    // round, each confirming, cancelling or leaving its hold by turns: no confirmation number is
    // given twice, and neither desk's day list ever shows a hold.
    void twoDesksNeverShareANumberNorSeeAHold() {
        TestEnv env;
        const qint64 slips[2] = {env.addSlip("A1"), env.addSlip("A2")};
        const int rounds = 45;
        QProcess desks[2];
        for (int d = 0; d < 2; ++d)
            Reliability::startChild(desks[d],
                                    {"confirm", env.location(), QString::number(rounds), QString::number(slips[d])});
        for (QProcess& p : desks) {
            QVERIFY(p.waitForReadyRead(10000));
            QCOMPARE(p.readLine().trimmed(), QByteArray("ready"));
        }
        for (QProcess& p : desks)
            p.write("go\n");
        QStringList numbers;
        QSet<QByteArray> seen, neverConfirmed;
        for (QProcess& p : desks) {
            QVERIFY(p.waitForFinished(120000));
            QCOMPARE(p.exitCode(), 0);
            for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> words = line.trimmed().split(' ');
                if (words[0] == "number")
                    numbers << QString::fromLatin1(words.value(1));
                else if (words[0] == "saw")
                    seen.insert(words.value(1));
                else if (words[0] == "dropped" || words[0] == "left")
                    neverConfirmed.insert(words.value(1));
                else
                    QVERIFY2(line.trimmed().isEmpty(), line.constData());
            }
        }
        QCOMPARE(numbers.size(), 2 * (rounds / 3));
        QCOMPARE(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), numbers.size());
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.intersect(neverConfirmed), QSet<QByteArray>());
        QStringList breaches;
        QVERIFY(SchemaUpgrade::ruleBreaches(env.db(), &breaches));
        QCOMPARE(breaches, QStringList());
    }

    // A desk killed in the middle of a booking blocks its slip until the hold expires, and no longer:
    // then the other desk finds the slip free with nobody having acted, and its next booking of
    // slips removes the hold.
    void aDeskKilledInTheWizardFreesItsSlipAfterTheExpiry() {
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        const QString from = "2030-03-01 09:00:00", to = "2030-03-02 14:00:00";
        QProcess desk;
        Reliability::startChild(desk, {"hold", env.location(), QString::number(slip), from, to});
        QVERIFY(desk.waitForReadyRead(10000));
        const QByteArray held = desk.readLine().trimmed();
        QVERIFY2(held.startsWith("held "), held.constData());
        desk.kill();
        QVERIFY(desk.waitForFinished(10000));
        const qint64 hold = held.mid(5).toLongLong();

        const qint64 mine = env.addBooking(0, dt(from.toLatin1().constData()), dt(to.toLatin1().constData()));
        QList<FreeSlip> free;
        QVERIFY(SlipAvailability::listFreeSlips(env.db(), mine, &free));
        QVERIFY(free.isEmpty());
        QString error;
        QVERIFY(!BookingStepStore::saveSlips(env.db(), mine, {slip}, &error));

        Clock::setNow(QDateTime::currentDateTime().addSecs(BookingHolds::holdMinutes() * 60 + 60));
        QVERIFY(SlipAvailability::listFreeSlips(env.db(), mine, &free));
        QCOMPARE(free.size(), 1);
        QVERIFY2(BookingStepStore::saveSlips(env.db(), mine, {slip}, &error), qPrintable(error));
        Clock::reset();
        QCOMPARE(env.db().scalar("SELECT count(*) FROM booking WHERE id = ?", {hold}).toInt(), 0);
    }

    // Two connections of one process (two desks' worth) save the same slip for overlapping stays
    // at the same moment, round after round: each round has exactly one winner, the other is told
    // why, and the links never hold an overlap.
    void twoConnectionsNeverBothWinASlip() {
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        const int rounds = 30;
        QList<qint64> ids[2];
        for (int round = 0; round < rounds; ++round) {
            // The second desk's stay begins at the very moment the first one's ends.
            const QDateTime from(QDate(2031, 1, 1).addDays(3 * round), QTime(9, 0));
            ids[0] << env.addBooking(0, from, from.addDays(1));
            ids[1] << env.addBooking(0, from.addDays(1), from.addDays(2));
        }
        QString results[2][rounds];
        std::barrier start(2);
        auto desk = [&](int which) {
            QString error;
            auto db = Database::open(env.location(), &error);
            for (int round = 0; round < rounds; ++round) {
                start.arrive_and_wait();
                if (!db)
                    results[which][round] = "open failed: " + error;
                else if (BookingStepStore::saveSlips(*db, ids[which][round], {slip}, &error))
                    results[which][round] = "won";
                else
                    results[which][round] = error.simplified();
            }
        };
        std::thread first(desk, 0), second(desk, 1);
        first.join();
        second.join();
        for (int round = 0; round < rounds; ++round) {
            const QStringList both{results[0][round], results[1][round]};
            QCOMPARE(both.count("won"), 1);
            const QString loser = both.at(both.indexOf("won") == 0 ? 1 : 0);
            QVERIFY2(loser.contains("has just booked slip A1"), qPrintable(loser));
        }
        QCOMPARE(env.count("bookingslip"), rounds);
        QStringList breaches;
        QVERIFY(SchemaUpgrade::ruleBreaches(env.db(), &breaches));
        QCOMPARE(breaches, QStringList());
    }

    // On a server the slips are checked while another desk may still be saving: the slip is free
    // when looked at, and the other desk's booking of it is saved a moment later. The database
    // refuses the second booking then, and the wizard is told as for a slip taken earlier.
    void slipSavedByAnotherDeskDuringTheCheckIsRefused() {
        if (!TestEngine::onServer())
            QSKIP("a file takes its write lock before it checks: the other copy waits until then");
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        const QDateTime from(QDate(2031, 5, 1), QTime(9, 0));
        const qint64 mine = env.addBooking(0, from, from.addDays(2));
        const qint64 theirs = env.addBooking(0, from.addDays(1), from.addDays(3));
        auto other = Database::open(env.location());
        QVERIFY(other);
        Transaction open(*other);
        QVERIFY(open.ok());
        QVERIFY(other->insert("bookingslip", {{"BookingID", theirs}, {"SlipID", slip}}));
        QString error;
        bool saved = true;
        std::thread desk([&] {
            auto db = Database::open(env.location());
            saved = db && BookingStepStore::saveSlips(*db, mine, {slip}, &error);
        });
        QTest::qWait(300); // the desk is now waiting for the other desk's link
        QVERIFY(open.commit());
        desk.join();
        QVERIFY(!saved);
        QVERIFY2(error.startsWith("Another reservation has just booked slip A1 for these dates."), qPrintable(error));
        QCOMPARE(env.db().scalar("SELECT count(*) FROM bookingslip WHERE BookingID = ?", {mine}).toInt(), 0);
    }
};
BW_TEST(RaceTests)
#include "RaceTests.moc"
