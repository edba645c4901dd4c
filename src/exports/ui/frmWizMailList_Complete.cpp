/*
 * Builds the last wizard page: a single message, with the Next button relabelled Finish.
 */
#include "exports/ui/frmWizMailList_Complete.h"

#include <QPushButton>

frmWizMailList_Complete::frmWizMailList_Complete(QWidget* parent) : MailListPage(tr("Finished"), parent) {
    addLabel("lblMessage", tr("Click Finish to complete your configuration."));
    cmdNext->setText(tr("&Finish"));
}
