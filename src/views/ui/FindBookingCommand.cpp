#include "views/ui/FindBookingCommand.h"

#include "platform/ui/Modal.h"
#include "context/AppContext.h"
#include "shell/ui/frmMain.h"
#include "views/ui/frmFindBooking.h"

namespace FindBookingCommand {
void Run(frmMain& main) {
    AppContext& ctx = main.context();
    ctx.FoundBookingChosen = false;
    ctx.FoundBookingId = -1;
    {
        frmFindBooking dialog(ctx, &main);
        Modal::exec(dialog);
    }
    if (!ctx.FoundBookingChosen)
        return;
    // The summary acts on the choice made there: Edit opens the wizard on the booking, Cancel
    // deletes it and shows the simple calendar.
    main.ShowBookingSummary(ctx.FoundBookingId);
}
} // namespace FindBookingCommand
