// Saves pictures of the main window's views, for the README:
//   bw_screenshots <folder holding db.mdb> <output folder> [yyyy-MM-dd]
// The settings go to a temporary folder, so the operator's own preferences are untouched.
#include "platform/Clock.h"
#include "shell/AppContext.h"
#include "shell/SettingKeys.h"
#include "shell/SettingsStore.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {
void save(QWidget& window, const QString& path) {
    QApplication::processEvents();
    window.grab().save(path);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: bw_screenshots <db folder> <output folder> [yyyy-MM-dd]\n";
        return 2;
    }
    if (args.size() > 3)
        Clock::setNow(QDateTime(QDate::fromString(args.at(3), Qt::ISODate), QTime(10, 0)));
    QTemporaryDir config;
    SettingsStore settings(config.path(), QStringLiteral("berthwise"));
    settings.setConfig(SettingKeys::DBPath, QDir(args.at(1)).absolutePath() + QStringLiteral("/"));
    AppContext context(settings, QCoreApplication::applicationDirPath());
    frmMain main(context);
    if (!main.Load())
        return 1;
    main.resize(1100, 720);
    main.show();
    const QDir out(args.at(2));
    QDir().mkpath(out.path());
    save(main, out.filePath(QStringLiteral("main-window.png")));
    main.ViewAdvancedCalendar();
    save(main, out.filePath(QStringLiteral("tour-advanced-calendar.png")));
    main.ViewCustomers();
    save(main, out.filePath(QStringLiteral("tour-customers.png")));
    return 0;
}
