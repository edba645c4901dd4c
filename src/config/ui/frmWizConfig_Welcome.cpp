/*
 * The first wizard page: a bold title, a welcome message and a box the operator can untick. With
 * nothing before this page, Back is disabled and hidden. Next clears the welcome preference in the
 * shared AppContext when the box is unticked, then lets the base page move on.
 */
#include "config/ui/frmWizConfig_Welcome.h"

#include "config/ConfigWizardState.h"
#include "context/AppContext.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmWizConfig_Welcome::frmWizConfig_Welcome(ConfigWizardState& state, AppContext& context, QWidget* parent)
    : ConfigWizardPage(state, QStringLiteral("frmWizConfig_Welcome"), tr("Configuration Wizard"), parent),
      m_ctx(context) {
    QLabel* title = addMessage(tr("Welcome to the Configuration Wizard"), QStringLiteral("lblTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    // The title is 1.3 times the page's point size; for example, 9 pt becomes 11.7 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    body()->addSpacing(12);
    addMessage(tr("Using this wizard you can configure your reservation information."),
               QStringLiteral("lblWelcomeMessage"));
    body()->addStretch(1);
    addMessage(tr("To continue, click Next."), QStringLiteral("lblContinue"));
    chkDisplayNext = new QCheckBox(tr("Display this welcome screen at startup."), this);
    chkDisplayNext->setObjectName(QStringLiteral("chkDisplayNext"));
    chkDisplayNext->setChecked(true);
    body()->addWidget(chkDisplayNext);
    cmdBack->setEnabled(false);
    cmdBack->hide();
}

void frmWizConfig_Welcome::cmdNext_Click() {
    // Ticking the box again never turns the page back on within this run of the program.
    if (!chkDisplayNext->isChecked())
        m_ctx.ShowWizardWelcome = false;
    ConfigWizardPage::cmdNext_Click();
}
