#include "customers/ui/CustomerCommands.h"

#include "customers/ui/CustomerPanel.h"
#include "customers/ui/frmFindCustomer.h"
#include "customers/ui/frmResCustSearch.h"
#include "platform/ui/Modal.h"
#include "context/AppContext.h"
#include "shell/ui/frmMain.h"

namespace CustomerCommands {
void FindCustomer(frmMain& main) {
    {
        frmFindCustomer dialog(main.context(), &main);
        Modal::exec(dialog);
    }
    // Find may have added, changed or deleted customers: the list behind it must not show
    // customers that are gone.
    if (main.currentView() == main.picCustomers())
        main.picCustomers()->refreshKeepingSelection();
}

qint64 PickCustomer(frmMain& main, const QString& firstName, const QString& lastName) {
    AppContext& context = main.context();
    frmResCustSearch picker(context, &main);
    picker.setNames(firstName, lastName);
    // The search runs on the wizard's names before the window shows.
    picker.RefreshCustomerScreen(1, 0);
    Modal::exec(picker);
    return context.PickedCustomerId;
}
} // namespace CustomerCommands
