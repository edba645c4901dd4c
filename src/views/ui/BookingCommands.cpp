#include "views/ui/BookingCommands.h"

#include "platform/ui/Modal.h"
#include "context/AppContext.h"
#include "shell/ui/frmMain.h"
#include "views/ui/frmBookingSummary.h"

namespace BookingCommands {
void ShowSummaryAndAct(frmMain& main, qint64 bookingId) {
    AppContext& ctx = main.context();
    ctx.SummaryBookingId = bookingId;
    ctx.SummaryAction = -1;
    {
        frmBookingSummary summary(ctx, &main);
        Modal::exec(summary);
    }
    // The summary asked for confirmation itself before answering "cancel".
    switch (ctx.SummaryAction) {
    case 1:
        main.EditBooking(bookingId);
        break;
    case 2:
        main.DoCancel(bookingId);
        main.RefreshSimpleCalendar();
        break;
    default:
        break;
    }
}
} // namespace BookingCommands
