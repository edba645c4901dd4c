#include "views/ui/BookingCommands.h"

#include "shell/ui/frmMain.h"

namespace BookingCommands {
void ShowSummaryAndAct(frmMain&, qint64) {}
} // namespace BookingCommands
