#include "ancillary/ui/frmSplash.h"
#include "context/AppContext.h"
#include "context/SettingsStore.h"
#include "platform/InstallLayout.h"
#include "platform/ProgramTitle.h"
#include "platform/Translations.h"
#include "shell/ProgramOptions.h"
#include "shell/SelfCheck.h"
#include "shell/Startup.h"
#include "shell/ui/ProgramIcons.h"
#include "shell/ui/StartupSequence.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    Startup::PrepareProcess();
    {
        // Answered before the window application exists: it needs a display, and without one Qt
        // aborts before anything is read.
        const QCoreApplication early(argc, argv);
        ProgramOptions options;
        options.parse(QCoreApplication::arguments()); // what is unknown here may be Qt's own
        QTextStream out(stdout);
        if (options.answer(out))
            return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Berthwise"));
    QApplication::setApplicationDisplayName(ProgramTitle);
    // The launcher's name, so the desktop puts the windows under the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quaylo.Berthwise"));
    QApplication::setWindowIcon(ProgramIcons::application());
    // The desktop's language, before the first window is made.
    Translations::Install(InstallLayout::ShareFolder(QCoreApplication::applicationDirPath()));

    ProgramOptions options;
    if (!options.parse(QCoreApplication::arguments())) {
        QTextStream(stderr) << "berthwise: " << options.errorText() << " (--help explains the options)\n";
        return 2;
    }
    SettingsStore settings;
    if (options.selfCheck()) {
        QString unreadable;
        if (!Startup::CheckSettings(settings, &unreadable, Startup::SettingsReader::Tool)) {
            QTextStream(stderr) << "berthwise: " << unreadable << '\n';
            return 1;
        }
        QTextStream out(stdout);
        return SelfCheck::Run(QCoreApplication::applicationDirPath(), settings, ProgramIcons::application(), out) ? 0
                                                                                                                  : 1;
    }
    AppContext context(settings, QCoreApplication::applicationDirPath());
    frmMain main(context);
    if (!RunStartup(main, &frmSplash::ShowSplash))
        return 1;
    return QApplication::exec();
}
