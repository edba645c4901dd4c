/*
 * Builds the first wizard page: a large bold title, the welcome text, and a tick box. The driver
 * reads the box on Next to stop showing this page for the rest of the run.
 */
#include "web/ui/frmWizOConfig_Welcome.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmWizOConfig_Welcome::frmWizOConfig_Welcome(QWidget* parent)
    : WebWizardPage(QStringLiteral("frmWizOConfig_Welcome"), tr("Web Booking Configuration Wizard"), parent) {
    auto* title = new QLabel(tr("Welcome to the Web Booking Configuration Wizard"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    // The title is 1.3 times the label's default size; for example, 9 points becomes 11.7.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    title->setWordWrap(true);
    content()->addWidget(title);
    addMessage(QStringLiteral("lblWelcomeMessage"),
               tr("Using this wizard you can configure your website to accept online bookings."));
    content()->addWidget(new QLabel(tr("To continue, click Next."), this));
    content()->addStretch(1);
    chkDisplayNext = new QCheckBox(tr("Display this welcome screen at startup."), this);
    chkDisplayNext->setObjectName(QStringLiteral("chkDisplayNext"));
    // Starts ticked on every showing, since the page is built anew each time.
    chkDisplayNext->setChecked(true);
    content()->addWidget(chkDisplayNext);
    cmdBack->setEnabled(false);
    cmdBack->hide();
}

bool frmWizOConfig_Welcome::displayNext() const {
    return chkDisplayNext->isChecked();
}
