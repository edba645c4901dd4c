// Pictures of the reports view for the documentation, one with depth and one flat. Runs only when
// asked:
//   BERTHWISE_SHOTS=<folder holding a generated db.mdb>:<output folder>[:yyyy-MM-dd] test_reports -class
//   ReportsScreenshots
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "platform/Clock.h"
#include "reports/ui/ReportsPanel.h"
#include "shell/ui/frmMain.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class ReportsScreenshots : public QObject {
    Q_OBJECT
private slots:
    void reportsView() {
        // Splits into database folder, output folder and an optional ISO date. An unset variable
        // yields a single empty part and so skips.
        const QStringList parts = qEnvironmentVariable("BERTHWISE_SHOTS").split(QLatin1Char(':'));
        if (parts.size() < 2)
            QSKIP("set BERTHWISE_SHOTS=<db folder>:<output folder>[:today] to take the pictures");
        if (parts.size() > 2)
            Clock::setNow(QDateTime(QDate::fromString(parts.at(2), Qt::ISODate), QTime(10, 0)));
        // Settings live in a temporary folder: start-up tips are off, the run is marked as not the
        // first, and the database path is the given folder with a trailing slash.
        QTemporaryDir config;
        SettingsStore settings(config.path(), QStringLiteral("berthwise"));
        settings.setOption(SettingKeys::ShowTipsAtStartup, QStringLiteral("0"));
        settings.setConfig(SettingKeys::FirstRun, QStringLiteral("False"));
        settings.setConfig(SettingKeys::DBPath, QDir(parts.at(0)).absolutePath() + QStringLiteral("/"));
        AppContext context(settings, QCoreApplication::applicationDirPath());
        frmMain main(context);
        // Load must succeed before the window is shown or grabbed.
        QVERIFY(main.Load());
        main.resize(1000, 640);
        main.show();
        main.ViewReports();
        QApplication::processEvents();
        const QDir out(parts.at(1));
        // The first picture shows the start-up graph and style.
        QVERIFY(main.grab().save(out.filePath(QStringLiteral("reports-3d-bar.png"))));

        ReportsPanel* panel = main.picReports();
        auto* type = panel->findChild<QComboBox*>("cboGraphType");
        auto* style = panel->findChild<QComboBox*>("cboGraphStyle");
        // Only the style list gets activated emitted; the type list's index is set without it.
        // Style 5 is the flat area style.
        type->setCurrentIndex(1);
        style->setCurrentIndex(5);
        emit style->activated(5);
        QApplication::processEvents();
        QVERIFY(main.grab().save(out.filePath(QStringLiteral("reports-2d-area.png"))));
        // Returns the clock to real time for tests that run afterwards.
        Clock::reset();
    }
};
BW_TEST(ReportsScreenshots)
#include "ReportsScreenshots.moc"
