#pragma once

#include <QtGlobal>

class frmMain;

// Booking commands shared by the views.
namespace BookingCommands {
// Shows the booking's summary and acts on the operator's choice there (edit or cancel).
void ShowSummaryAndAct(frmMain& main, qint64 bookingId);
} // namespace BookingCommands
