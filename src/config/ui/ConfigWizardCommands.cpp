#include "config/ui/ConfigWizardCommands.h"

#include "config/ConfigWizardState.h"
#include "config/ui/frmTerminology.h"
#include "config/ui/frmWizConfig_Complete.h"
#include "config/ui/frmWizConfig_Regional.h"
#include "config/ui/frmWizConfig_Slips.h"
#include "config/ui/frmWizConfig_Welcome.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QCoreApplication>

#include <memory>

namespace ConfigWizardCommands {

namespace {
std::unique_ptr<ConfigWizardPage> pageFor(ConfigWizardState& state, AppContext& ctx, QWidget* parent) {
    switch (state.currentPage) {
    case ConfigWizardState::Welcome:
        return std::make_unique<frmWizConfig_Welcome>(state, ctx, parent);
    case ConfigWizardState::Regional:
        return std::make_unique<frmWizConfig_Regional>(state, parent);
    case ConfigWizardState::Slips:
        return std::make_unique<frmWizConfig_Slips>(state, parent);
    default:
        return std::make_unique<frmWizConfig_Complete>(state, parent);
    }
}
} // namespace

bool ConfigurationWizard(AppContext& ctx, QWidget* parent) {
    ConfigWizardState state;
    QString error;
    if (!state.start(ctx, &error)) {
        MessageBox::critical(
            parent,
            QCoreApplication::translate("ConfigWizardCommands", "The slips could not be read.\n\n%1").arg(error));
        return false;
    }
    for (;;) {
        while (!state.cancelled && state.currentPage != ConfigWizardState::Finished) {
            // Each page is made afresh, so it always opens from the working state.
            std::unique_ptr<ConfigWizardPage> page = pageFor(state, ctx, parent);
            // A page closed by its frame changes nothing and is shown again; one that never
            // reached the screen ends the wizard.
            page->run();
            if (!page->wasShown())
                state.cancelled = true;
        }
        if (state.cancelled)
            return false;
        if (state.finish(ctx, &error))
            return true;
        // Nothing was applied; the operator can try Finish again or cancel.
        MessageBox::critical(parent, QCoreApplication::translate("ConfigWizardCommands",
                                                                 "The configuration could not be completed.\n\n%1")
                                         .arg(error));
        state.currentPage = ConfigWizardState::Complete;
    }
}

bool RegionalSettings(AppContext& ctx, QWidget* parent) {
    frmTerminology dialog(ctx, parent);
    return Modal::exec(dialog) == QDialog::Accepted;
}

} // namespace ConfigWizardCommands
