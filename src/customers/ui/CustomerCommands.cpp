/*
 * Opens the customer dialogs modally and hands back what they leave behind: whether a boat's
 * measures changed, or the id of the customer picked.
 */
#include "customers/ui/CustomerCommands.h"

#include "customers/ui/frmFindCustomer.h"
#include "customers/ui/frmResCustSearch.h"
#include "platform/ui/Modal.h"

namespace CustomerCommands {
bool FindCustomer(AppContext& context, QWidget* parent) {
    frmFindCustomer dialog(context, parent);
    Modal::exec(dialog);
    return dialog.boatMeasuresChanged();
}

qint64 PickCustomer(AppContext& context, QWidget* parent, const QString& firstName, const QString& lastName) {
    frmResCustSearch picker(context, parent);
    picker.setNames(firstName, lastName);
    // The search runs on the wizard's names before the window shows.
    picker.RefreshCustomerScreen(1, 0);
    Modal::exec(picker);
    // Read after the modal loop ends, so it holds the operator's final choice.
    return picker.pickedCustomerId();
}
} // namespace CustomerCommands
