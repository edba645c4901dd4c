// The picture of File > Restore Backup... for the documentation. Runs only when asked:
//   BERTHWISE_SHOTS=<output folder> test_reliability -class BackupScreenshots
#include "data/Backups.h"
#include "shell/ui/frmRestoreBackup.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QDir>
#include <QTableWidget>
#include <QTest>

class BackupScreenshots : public QObject {
    Q_OBJECT
private slots:
    void restoreWindow() {
        // The picture is taken only when this names an output folder; otherwise the test is
        // skipped.
        const QString out = qEnvironmentVariable("BERTHWISE_SHOTS");
        if (out.isEmpty())
            QSKIP("set BERTHWISE_SHOTS=<output folder> to take the picture");
        TestEnv env;
        const qint64 slip = env.addSlip("A1");
        for (int day = 0; day < 6; ++day) {
            const qint64 c = env.addCustomer(QString("Guest%1").arg(day), "Lee");
            for (int b = 0; b < 3; ++b)
                env.addBooking(c, dt("2026-11-20 09:00:00").addDays(day * 4 + b),
                               dt("2026-11-21 14:00:00").addDays(day * 4 + b), {slip});
            // The copy is made after each customer, so the copy of day d holds d+1 customers and
            // 3(d+1) bookings; for example, the sixth copy holds 6 customers and 18 bookings.
            QVERIFY(Backups::makeDaily(env.db().path(), QDate(2026, 12, 8).addDays(day)));
        }
        frmRestoreBackup window(Backups::folderFor(env.dbPath()));
        // Selects the first row so that the picture shows a selected copy.
        window.findChild<QTableWidget*>("lstBackups")->selectRow(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Handles pending events after the window is exposed so that it has painted before it is
        // grabbed.
        QApplication::processEvents();
        QVERIFY(window.grab().save(QDir(out).filePath("restore-backup.png")));
    }
};
BW_TEST(BackupScreenshots)
#include "BackupScreenshots.moc"
