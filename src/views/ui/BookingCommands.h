#pragma once

#include "views/ui/frmBookingSummary.h"

#include <optional>

class AppContext;
class QWidget;

// Booking windows opened from the main window's commands and views.
namespace BookingCommands {
// Shows the booking's summary; the operator's choice there (edit, cancel, nothing).
frmBookingSummary::Action ShowSummary(AppContext& context, QWidget* parent, qint64 bookingId);
// Bookings > Find Booking... and the toolbar's "Reservation..." entry: the booking chosen, if any.
std::optional<qint64> FindBooking(AppContext& context, QWidget* parent);
} // namespace BookingCommands
