#pragma once

#include "context/AppContext.h"
#include "context/SettingsStore.h"
#include "shell/ui/frmMain.h"

#include <QTemporaryDir>

#include <memory>

struct BenchMarina;

// A main window loaded on a generated marina, as the operator sees it: its own settings pointing
// at the marina's folder, no first-run questions. The program ends when the window cannot load.
struct BenchMainWindow {
    QTemporaryDir config;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<frmMain> main;

    explicit BenchMainWindow(const BenchMarina& m);
};
