/*
 * Builds the wizard's first page: a larger bold heading, two lines of guidance and a startup
 * checkbox that starts ticked and is read through displayNext.
 */
#include "exports/ui/frmWizMailList_Welcome.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmWizMailList_Welcome::frmWizMailList_Welcome(QWidget* parent)
    : MailListPage(tr("Email Mailing List Wizard"), parent) {
    QLabel* title = addLabel("lblTitle", tr("Welcome to the Email Mailing List Wizard"));
    QFont bold = title->font();
    bold.setBold(true);
    // The heading is 1.3 times the label's own point size, so 9pt becomes 11.7pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    addLabel("lblWelcomeMessage", tr("Using this wizard you can create a mailing list of your customers."));
    addLabel("lblContinue", tr("To continue, click Next."));
    contents()->addStretch();
    chkDisplayNext = new QCheckBox(tr("Display this welcome screen at startup."), this);
    chkDisplayNext->setObjectName(QStringLiteral("chkDisplayNext"));
    chkDisplayNext->setChecked(true);
    contents()->addWidget(chkDisplayNext);
    // The first page has nothing to go back to, so Back is both hidden and disabled.
    cmdBack->hide();
    cmdBack->setEnabled(false);
}

bool frmWizMailList_Welcome::displayNext() const {
    return chkDisplayNext->isChecked();
}
