#include "ancillary/ui/frmSplash.h"
#include "context/AppContext.h"
#include "context/SettingsStore.h"
#include "platform/ProgramTitle.h"
#include "shell/ui/StartupSequence.h"
#include "shell/ui/frmMain.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[]) {
    // A write beyond the file-size limit then fails like a full disk and is reported, instead of
    // the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Berthwise"));
    QApplication::setApplicationDisplayName(ProgramTitle);

    SettingsStore settings;
    AppContext context(settings, QCoreApplication::applicationDirPath());
    frmMain main(context);
    if (!RunStartup(main, &frmSplash::ShowSplash))
        return 1;
    return QApplication::exec();
}
