#include "exports/ui/frmWizMailList_Complete.h"

#include <QPushButton>

frmWizMailList_Complete::frmWizMailList_Complete(QWidget* parent) : MailListPage(QStringLiteral("Finished"), parent) {
    addLabel("lblMessage", QStringLiteral("Click Finish to complete your configuration."));
    cmdNext->setText(QStringLiteral("&Finish"));
}
