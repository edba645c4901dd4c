#include "views/ui/FindBookingCommand.h"

#include "shell/ui/frmMain.h"

namespace FindBookingCommand {
void Run(frmMain&) {}
} // namespace FindBookingCommand
