#include "exports/ui/frmWizMailList_Welcome.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmWizMailList_Welcome::frmWizMailList_Welcome(QWidget* parent)
    : MailListPage(QStringLiteral("Email Mailing List Wizard"), parent) {
    QLabel* title = addLabel("lblTitle", QStringLiteral("Welcome to the Email Mailing List Wizard"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    addLabel("lblWelcomeMessage", QStringLiteral("Using this wizard you can create a mailing list of your customers."));
    addLabel("lblContinue", QStringLiteral("To continue, click Next."));
    contents()->addStretch();
    chkDisplayNext = new QCheckBox(QStringLiteral("Display this welcome screen at startup."), this);
    chkDisplayNext->setObjectName(QStringLiteral("chkDisplayNext"));
    chkDisplayNext->setChecked(true);
    contents()->addWidget(chkDisplayNext);
    cmdBack->hide();
    cmdBack->setEnabled(false);
}

bool frmWizMailList_Welcome::displayNext() const {
    return chkDisplayNext->isChecked();
}
