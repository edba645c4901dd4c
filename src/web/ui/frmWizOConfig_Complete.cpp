/*
 * Builds the last wizard page: a message, and the Next button relabelled Finish, whose press ends
 * the wizard.
 */
#include "web/ui/frmWizOConfig_Complete.h"

#include <QPushButton>
#include <QVBoxLayout>

frmWizOConfig_Complete::frmWizOConfig_Complete(QWidget* parent)
    : WebWizardPage(QStringLiteral("frmWizOConfig_Complete"), tr("Finished"), parent) {
    addMessage(QStringLiteral("lblMessage"), tr("Click Finish to complete your configuration."));
    content()->addStretch(1);
    cmdNext->setText(tr("&Finish"));
}
