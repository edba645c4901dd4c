#include "web/ui/frmWizOConfig_Complete.h"

#include <QPushButton>
#include <QVBoxLayout>

frmWizOConfig_Complete::frmWizOConfig_Complete(QWidget* parent)
    : WebWizardPage(QStringLiteral("frmWizOConfig_Complete"), QStringLiteral("Finished"), parent) {
    addMessage(QStringLiteral("lblMessage"), QStringLiteral("Click Finish to complete your configuration."));
    content()->addStretch(1);
    cmdNext->setText(QStringLiteral("&Finish"));
}
