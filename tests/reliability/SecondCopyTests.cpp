#include "booking/WizardDriver.h"

#include "booking/BookingStepStore.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <sqlite3.h>

// What the operator sees when another copy of the program on the same file got there first.
class SecondCopyTests : public QObject {
    Q_OBJECT
private slots:
    void slipTakenMeanwhileIsRefusedAndTheListRefreshed() {
        TestEnv env;
        Clock::setNow(dt("2026-07-01 10:00:00"));
        const qint64 a1 = env.addSlip("A1");
        const qint64 a2 = env.addSlip("A2");
        const qint64 a3 = env.addSlip("A3");
        frmMain& main = env.startMain();
        WizardDriver wizard(main);
        main.AddBooking();
        wizard.next();
        QCOMPARE(wizard.listed(), QStringList({"A1", "A2", "A3"}));
        wizard.clickSlip("A1");
        wizard.clickSlip("A2");

        // The other copy, on its own connection: books A1 for a stay that begins the moment this
        // one ends, and removes A3.
        {
            QString error;
            auto other = Database::open(env.location(), &error);
            QVERIFY2(other, qPrintable(error));
            const qint64 mine = wizard.wizard().bookingId();
            const QString myEnd = other->scalar("SELECT ToDate FROM booking WHERE id = ?", {mine}).toString();
            qint64 theirs = 0;
            QVERIFY(other->insert("booking", {{"FromDate", myEnd}, {"ToDate", "2026-07-09 10:00:00"}}, &theirs));
            QVERIFY(other->insert("bookingslip", {{"BookingID", theirs}, {"SlipID", a1}}));
            QVERIFY(other->exec("DELETE FROM slip WHERE id = ?", {a3}));
        }

        wizard.next();
        QCOMPARE(
            MessageBox::texts(),
            QStringList{"Another reservation has just booked slip A1 for these dates.\nNothing was saved. The list "
                        "of available slips has been refreshed; please choose again."});
        // Still on the slips step, with the list as it is now; nothing of the step was written.
        QCOMPARE(wizard.wizard().currentStep(), 1);
        QCOMPARE(wizard.listed(), QStringList({"A2"}));
        QCOMPARE(env.db()
                     .scalar("SELECT count(*) FROM bookingslip WHERE BookingID = ?", {wizard.wizard().bookingId()})
                     .toInt(),
                 0);
        MessageBox::clearLog();
        wizard.clickSlip("A2");
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 2);
        QCOMPARE(env.db()
                     .scalar("SELECT group_concat(SlipID) FROM bookingslip WHERE BookingID = ?",
                             {wizard.wizard().bookingId()})
                     .toLongLong(),
                 a2);
        QVERIFY(MessageBox::unexpected().isEmpty());
    }

    // A file written before the database refused double bookings still opens; the check behind
    // the window names the records in one message.
    void olderFileWithBreachesOpensAndSaysWhich() {
        SKIP_ON_SERVER("a file written before the rules were enforced");
        TestEnv env;
        env.allowRuleBreaches();
        const qint64 a1 = env.addSlip("A1");
        env.addBooking(0, dt("2026-07-10 09:00:00"), dt("2026-07-12 14:00:00"), {a1});
        env.addBooking(0, dt("2026-07-12 14:00:00"), dt("2026-07-13 14:00:00"), {a1});
        env.addBooking(0, dt("2026-07-20 09:00:00"), dt("2026-07-21 14:00:00"), {a1, 77});
        env.context().setDatabase(nullptr);
        frmMain& main = env.startMain();
        main.StartBackgroundWork();
        QTRY_VERIFY(!main.workBehind());
        QCOMPARE(MessageBox::texts(), QStringList{"Booking 3 is linked to slip 77, which does not exist.\n"
                                                  "Slip A1 is booked twice: bookings 1 and 2 overlap."});
        QCOMPARE(MessageBox::log().first().icon, MessageBox::Exclamation);
        MessageBox::clearLog();
    }

    // The other copy keeps the file longer than the wait: the step says so and nothing is saved.
    void busyFileIsReportedAndTheStepStays() {
        SKIP_ON_SERVER("a lock held on the file by another connection");
        TestEnv env;
        env.addSlip("A1");
        frmMain& main = env.startMain();
        WizardDriver wizard(main);
        main.AddBooking();
        wizard.next();
        wizard.clickSlip("A1");
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(env.dbPath().toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        env.context().db().setBusyTimeout(50);
        wizard.next();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(MessageBox::texts(),
                 QStringList{"The booking could not be saved.\n\nThe database is busy: another copy of the program is "
                             "saving to it. Nothing was changed; please try again."});
        MessageBox::clearLog();
        QCOMPARE(wizard.wizard().currentStep(), 1);
        QCOMPARE(env.count("bookingslip"), 0);
        // Once the other copy is done, the same click saves.
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 2);
        QCOMPARE(env.count("bookingslip"), 1);
    }

    // A slip removed by the other copy is refused the same way.
    void slipRemovedMeanwhileIsRefused() {
        TestEnv env;
        const qint64 a1 = env.addSlip("A1");
        const qint64 booking = env.addBooking(0, dt("2026-07-01 09:00:00"), dt("2026-07-02 14:00:00"));
        QVERIFY(env.db().exec("DELETE FROM slip WHERE id = ?", {a1}));
        QString error;
        bool changed = false;
        QVERIFY(!BookingStepStore::saveSlips(env.db(), booking, {a1}, &error, &changed));
        QVERIFY(changed);
        QVERIFY2(error.startsWith("A slip that was chosen has been removed from the marina."), qPrintable(error));
    }
};
BW_TEST(SecondCopyTests)
#include "SecondCopyTests.moc"
