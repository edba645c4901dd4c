#include "shell/ui/StartupSequence.h"

#include "context/AppContext.h"
#include "platform/ui/MessageBox.h"
#include "shell/Startup.h"
#include "shell/ui/frmMain.h"

bool RunStartup(frmMain& main, const SplashHook& splash) {
    QString unreadable;
    if (!Startup::CheckSettings(main.context().settings(), &unreadable)) {
        MessageBox::critical(nullptr, unreadable);
        return false;
    }
    // The main window loads once: on the splash's tick, or here when the splash closed first.
    enum { NotYet, Loaded, Failed } load = NotYet;
    const std::function<bool()> loadMain = [&] {
        if (load == NotYet)
            load = main.Load() ? Loaded : Failed;
        return load == Loaded;
    };
    if (splash)
        splash(loadMain);
    if (!loadMain())
        return false;
    main.show();
    AppContext& ctx = main.context();
    // Today's backup and the checks of the file run behind the window once it has painted.
    main.StartBackgroundWork();
    // Where a first start made the database, said over the window rather than the splash.
    if (const QString notice = main.takeStartNotice(); !notice.isEmpty())
        MessageBox::information(&main, notice);
    // One window at a time, each after the previous has closed. The very first start asks about the
    // tutorial and leaves the tip for later starts. The flag is cleared before any question is
    // asked: the questions come at most once.
    if (Startup::TakeFirstRunFlag(ctx.settings()))
        main.FirstRun();
    else if (Startup::ShowTipsAtStartup(ctx.settings()))
        main.TipOfTheDay();
    return true;
}
