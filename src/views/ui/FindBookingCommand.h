#pragma once

class frmMain;

namespace FindBookingCommand {
// Bookings > Find Booking... and the toolbar's "Reservation..." entry.
void Run(frmMain& main);
} // namespace FindBookingCommand
