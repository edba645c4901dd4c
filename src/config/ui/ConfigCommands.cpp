/*
 * Opens each configuration dialog modally on the stack and reports how it closed.
 */
#include "config/ui/ConfigCommands.h"

#include "config/ui/frmConfigSlips.h"
#include "config/ui/frmSlipNotes.h"
#include "platform/ui/Modal.h"

namespace ConfigCommands {
bool ConfigureSlips(AppContext& context, QWidget* parent) {
    frmConfigSlips dialog(context, parent);
    // Setup fills the dialog before it is shown.
    dialog.Setup();
    return Modal::exec(dialog) == QDialog::Accepted;
}

void SlipNotes(AppContext& context, QWidget* parent) {
    frmSlipNotes dialog(context, parent);
    Modal::exec(dialog);
}
} // namespace ConfigCommands
