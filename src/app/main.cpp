#include "ancillary/ui/frmSplash.h"
#include "context/AppContext.h"
#include "context/SettingsStore.h"
#include "platform/ProgramTitle.h"
#include "shell/ui/StartupSequence.h"
#include "shell/ui/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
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
