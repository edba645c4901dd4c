#include "config/ui/ConfigCommands.h"

#include "shell/ui/frmMain.h"

namespace ConfigCommands {
void ConfigureSlips(frmMain&) {}
void SlipNotes(frmMain&) {}
} // namespace ConfigCommands
