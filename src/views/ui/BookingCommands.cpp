/*
 * Opens booking dialogs modally and returns what the operator chose. Each dialog lives on the
 * stack until its answer has been read.
 */
#include "views/ui/BookingCommands.h"

#include "platform/ui/Modal.h"
#include "views/ui/frmFindBooking.h"

namespace BookingCommands {
frmBookingSummary::Action ShowSummary(AppContext& context, QWidget* parent, qint64 bookingId) {
    frmBookingSummary summary(context, bookingId, parent);
    Modal::exec(summary);
    return summary.action();
}

std::optional<qint64> FindBooking(AppContext& context, QWidget* parent) {
    frmFindBooking dialog(context, parent);
    Modal::exec(dialog);
    // A chosen id of 0 means nothing was chosen and is returned as no value.
    if (dialog.chosenBookingId() == 0)
        return std::nullopt;
    return dialog.chosenBookingId();
}
} // namespace BookingCommands
