#include "shell/ui/StartupSequence.h"

#include "context/AppContext.h"
#include "shell/Startup.h"
#include "shell/ui/frmMain.h"

bool RunStartup(frmMain& main) {
    if (!main.Load())
        return false;
    main.show();
    AppContext& ctx = main.context();
    if (Startup::ShowTipsAtStartup(ctx.settings()))
        main.TipOfTheDay();
    // The flag is cleared before any question is asked: the questions come at most once.
    if (Startup::TakeFirstRunFlag(ctx.settings()))
        main.FirstRun();
    return true;
}
