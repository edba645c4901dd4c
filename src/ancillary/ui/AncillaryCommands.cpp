/*
 * Opens the help menu's tip and about windows as modal dialogs on the stack; each is destroyed
 * when Modal::exec returns.
 */
#include "ancillary/ui/AncillaryCommands.h"

#include "ancillary/TipBook.h"
#include "ancillary/ui/frmAbout.h"
#include "ancillary/ui/frmTip.h"
#include "context/AppContext.h"
#include "platform/InstallLayout.h"
#include "platform/Translations.h"
#include "platform/ui/Modal.h"

namespace AncillaryCommands {

void TipOfTheDay(AppContext& ctx, QWidget* parent) {
    // The tip file's path is built in the install's share folder and passed through
    // Translations::LocalFile before the tip window gets it.
    frmTip tip(ctx.settings(), Translations::LocalFile(TipBook::TipFile(InstallLayout::ShareFolder(ctx.programDir()))),
               parent);
    Modal::exec(tip);
}

void About(QWidget* parent) {
    frmAbout about(parent);
    Modal::exec(about);
}

} // namespace AncillaryCommands
