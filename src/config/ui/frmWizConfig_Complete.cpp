/*
 * The last wizard page: it shows a closing message and relabels the base page's Next button as
 * Finish.
 */
#include "config/ui/frmWizConfig_Complete.h"

#include <QPushButton>
#include <QVBoxLayout>

frmWizConfig_Complete::frmWizConfig_Complete(ConfigWizardState& state, QWidget* parent)
    : ConfigWizardPage(state, QStringLiteral("frmWizConfig_Complete"), tr("Finished"), parent) {
    addMessage(tr("Click Finish to complete your configuration."));
    body()->addStretch(1);
    cmdNext->setText(tr("&Finish"));
}
