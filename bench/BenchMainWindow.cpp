/*
 * Builds a main window on a generated marina: settings kept in a temporary folder point at the
 * marina's folder with first run off, then the context and the window are made from them.
 */
#include "BenchMainWindow.h"

#include "BenchMarina.h"
#include "context/SettingKeys.h"

#include <cstdio>
#include <cstdlib>

BenchMainWindow::BenchMainWindow(const BenchMarina& m) {
    settings = std::make_unique<SettingsStore>(config.path(), QStringLiteral("berthwise"));
    settings->setConfig(SettingKeys::DBPath, m.folder + QStringLiteral("/"));
    settings->setConfig(SettingKeys::FirstRun, QStringLiteral("False"));
    context = std::make_unique<AppContext>(*settings, config.path());
    main = std::make_unique<frmMain>(*context);
    // On a failed load the whole process ends with status 1; no half-loaded window is ever
    // returned.
    if (!main->Load()) {
        std::fprintf(stderr, "cannot load the main window on %s\n", qPrintable(m.folder));
        std::exit(1);
    }
}
