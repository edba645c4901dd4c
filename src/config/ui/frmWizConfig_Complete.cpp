#include "config/ui/frmWizConfig_Complete.h"

#include <QPushButton>
#include <QVBoxLayout>

frmWizConfig_Complete::frmWizConfig_Complete(ConfigWizardState& state, QWidget* parent)
    : ConfigWizardPage(state, QStringLiteral("frmWizConfig_Complete"), QStringLiteral("Finished"), parent) {
    addMessage(QStringLiteral("Click Finish to complete your configuration."));
    body()->addStretch(1);
    cmdNext->setText(QStringLiteral("&Finish"));
}
