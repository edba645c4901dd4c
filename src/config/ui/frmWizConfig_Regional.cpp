#include "config/ui/frmWizConfig_Regional.h"

#include "config/ConfigWizardState.h"
#include "config/ui/SelectComboItem.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmWizConfig_Regional::frmWizConfig_Regional(ConfigWizardState& state, QWidget* parent)
    : ConfigWizardPage(state, QStringLiteral("frmWizConfig_Regional"),
                       QStringLiteral("Enter your regional information"), parent) {
    addMessage(QStringLiteral("Enter your regional information."));
    body()->addSpacing(12);
    auto* form = new QFormLayout;
    cmdPostcode = new QComboBox(this);
    cmdPostcode->setObjectName(QStringLiteral("cmdPostcode"));
    cmdPostcode->addItems({QStringLiteral("Post Code"), QStringLiteral("Zip Code")});
    cmdPostcode->setCurrentIndex(-1);
    form->addRow(QStringLiteral("Post Code / Zip Code:"), cmdPostcode);
    body()->addLayout(form);
    body()->addStretch(1);

    // Not shown: they carry the values in force through the page unchanged.
    auto hidden = [this](const char* name, const char* caption) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->hide();
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->hide();
        return box;
    };
    txtCurrencySymbol = hidden("txtCurrencySymbol", "Currency Symbol:");
    txtSalesTaxName = hidden("txtSalesTaxName", "Sales Tax name (i.e. VAT, GST etc):");

    SelectComboItem(cmdPostcode, m_state.postCode);
    txtCurrencySymbol->setText(m_state.currencySymbol);
    txtSalesTaxName->setText(m_state.salesTaxName);
}

void frmWizConfig_Regional::cmdNext_Click() {
    m_state.postCode = cmdPostcode->currentIndex() >= 0 ? cmdPostcode->currentText() : QString();
    m_state.currencySymbol = txtCurrencySymbol->text();
    m_state.salesTaxName = txtSalesTaxName->text();
    ConfigWizardPage::cmdNext_Click();
}
