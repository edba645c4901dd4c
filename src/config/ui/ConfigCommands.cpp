#include "config/ui/ConfigCommands.h"

#include "config/ui/frmConfigSlips.h"
#include "config/ui/frmSlipNotes.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "views/ui/AdvancedCalendarPanel.h"
#include "views/ui/SimpleCalendarPanel.h"

namespace ConfigCommands {
void ConfigureSlips(frmMain& main) {
    int result = 0;
    {
        frmConfigSlips dialog(main.context(), &main);
        dialog.Setup();
        result = Modal::exec(dialog);
    }
    // Added and removed slips show in the advanced calendar at once.
    main.picCalendar()->Refresh();
    // Removing a slip may have deleted bookings the day's list still shows; the view in front
    // stays where it is.
    if (result == QDialog::Accepted)
        main.picArrivals()->RefreshSimpleCalendar();
}

void SlipNotes(frmMain& main) {
    frmSlipNotes dialog(main.context(), &main);
    Modal::exec(dialog);
}
} // namespace ConfigCommands
