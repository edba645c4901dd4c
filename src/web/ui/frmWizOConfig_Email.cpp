/*
 * Builds the email page, prefilled with the address given, and lets Next pass only when the box is
 * non-empty.
 */
#include "web/ui/frmWizOConfig_Email.h"

#include "platform/ui/MessageBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmWizOConfig_Email::frmWizOConfig_Email(const QString& email, QWidget* parent)
    : WebWizardPage(QStringLiteral("frmWizOConfig_Email"), tr("Enter your email booking address"), parent) {
    addMessage(QStringLiteral("lblMessage"),
               tr("Enter the email address that should recieve the bookings made from the website."));
    // The object name txtName is what the accessibility test fills in before pressing Next.
    txtName = new QLineEdit(email, this);
    txtName->setObjectName(QStringLiteral("txtName"));
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(tr("Booking email address:"), txtName);
    content()->addSpacing(20);
    content()->addLayout(form);
    content()->addStretch(1);
}

QString frmWizOConfig_Email::email() const {
    // Returned as typed, untrimmed.
    return txtName->text();
}

// A box holding only spaces passes, since isEmpty does not trim; a refusal keeps the page open and
// shows the message.
bool frmWizOConfig_Email::acceptNext() {
    // Only an empty box is refused: the address is the marina's business.
    if (txtName->text().isEmpty()) {
        MessageBox::critical(this, tr("No email address has been entered. Please enter an email address to continue."));
        return false;
    }
    return true;
}
