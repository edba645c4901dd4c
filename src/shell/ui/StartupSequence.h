#pragma once

#include <functional>

class frmMain;

// Shows the splash window; it runs loadMain (the main window's load) while it is up, and
// returns once it has closed.
using SplashHook = std::function<void(const std::function<bool()>& loadMain)>;

// Start-up from the splash to the first-run questions. False when the settings could not be
// read or the database could not be opened (the operator has been told); the program then ends. Without a splash hook
// the main window loads at once.
bool RunStartup(frmMain& main, const SplashHook& splash = {});
