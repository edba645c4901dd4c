/*
 * Builds the provider page: a two-item list, where item 0 means the default provider and item 1
 * the custom one, and a box for the custom form address. Typing in the box switches the list to
 * custom. Next passes at once for the default provider. For the custom one, an empty address needs
 * a Yes, and any other address must pass the form address check.
 */
#include "web/ui/frmWizOConfig_Provider.h"

#include "platform/ui/MessageBox.h"
#include "web/FormAddress.h"
#include "web/WebBookingSettings.h"
#include "web/WebProvider.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmWizOConfig_Provider::frmWizOConfig_Provider(int providerIndex, const QString& customAddress, QWidget* parent)
    : WebWizardPage(QStringLiteral("frmWizOConfig_Provider"), tr("Choose your email provider"), parent) {
    addMessage(QStringLiteral("lblMessage"),
               tr("Select the email provider to use to send your email confirmations. If you are not "
                  "sure then leave the default setting."));
    cboProvider = new QComboBox(this);
    cboProvider->setObjectName(QStringLiteral("cboProvider"));
    cboProvider->setEditable(false);
    cboProvider->addItem(QCoreApplication::translate("WebProvider", WebProvider::DefaultProviderName));
    cboProvider->addItem(QCoreApplication::translate("WebProvider", WebProvider::CustomProviderName));
    // Only the custom index selects item 1; any other value, known or not, opens on item 0, the
    // default.
    cboProvider->setCurrentIndex(providerIndex == WebBookingSettings::CustomProvider ? 1 : 0);
    txtCustom = new QLineEdit(customAddress, this);
    txtCustom->setObjectName(QStringLiteral("txtCustom"));
    txtCustom->installEventFilter(this);

    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(tr("Email provider:"), cboProvider);
    form->addRow(tr("Custom provider:"), txtCustom);
    content()->addSpacing(10);
    content()->addLayout(form);
    content()->addStretch(1);
}

int frmWizOConfig_Provider::providerIndex() const {
    // The reverse mapping, so the page only ever hands back the default or the custom index.
    return cboProvider->currentIndex() == 1 ? WebBookingSettings::CustomProvider : WebBookingSettings::DefaultProvider;
}

QString frmWizOConfig_Provider::customAddress() const {
    // Returned even when the default provider is chosen, so a typed address is kept alongside it.
    return txtCustom->text();
}

bool frmWizOConfig_Provider::eventFilter(QObject* watched, QEvent* event) {
    // Typing in the custom box means the custom provider is wanted, whatever the key.
    if (watched == txtCustom && event->type() == QEvent::KeyPress)
        cboProvider->setCurrentIndex(1);
    // The key is not consumed here, so it still reaches the box.
    return WebWizardPage::eventFilter(watched, event);
}

bool frmWizOConfig_Provider::acceptNext() {
    if (providerIndex() != WebBookingSettings::CustomProvider)
        return true;
    // No or Cancel on the question keeps the page open; only Yes lets an empty custom address
    // through.
    if (txtCustom->text().isEmpty())
        return MessageBox::show(this, tr("No custom provider has been entered. Continue anyway?"), MessageBox::NoIcon,
                                MessageBox::Yes | MessageBox::No | MessageBox::Cancel) == MessageBox::Yes;
    QString refused;
    if (FormAddress::acceptable(txtCustom->text(), &refused))
        return true;
    // The page stays, with the address to mend.
    MessageBox::exclamation(this, refused);
    txtCustom->setFocus();
    txtCustom->selectAll();
    return false;
}
