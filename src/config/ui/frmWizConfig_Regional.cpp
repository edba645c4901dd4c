/*
 * Lets the operator pick the post code wording, the unit of sizes and the fit allowances, and
 * carries the currency symbol and tax name through unchanged in hidden boxes. The constructor
 * fills every control from the shared wizard state. SizeUnitFields shows and reads the unit and
 * the allowances, adding its own rows to the same form. cmdNext_Click checks the sizes and may ask
 * about converting to the other unit. Only then does it write everything back into the state and
 * let the base page move on.
 */
#include "config/ui/frmWizConfig_Regional.h"

#include "config/ConfigWizardState.h"
#include "config/ui/SelectComboItem.h"
#include "config/ui/SizeUnitFields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmWizConfig_Regional::frmWizConfig_Regional(ConfigWizardState& state, QWidget* parent)
    : ConfigWizardPage(state, QStringLiteral("frmWizConfig_Regional"), tr("Enter your regional information"), parent) {
    addMessage(tr("Enter your regional information."));
    body()->addSpacing(12);
    auto* form = new QFormLayout;
    cmdPostcode = new QComboBox(this);
    cmdPostcode->setObjectName(QStringLiteral("cmdPostcode"));
    // The wording is stored as it is in English; only what the operator reads is translated.
    cmdPostcode->addItem(tr("Post Code"), QStringLiteral("Post Code"));
    cmdPostcode->addItem(tr("Zip Code"), QStringLiteral("Zip Code"));
    // Starts with no choice made; when the box is still blank at Next, an empty wording is stored.
    cmdPostcode->setCurrentIndex(-1);
    form->addRow(tr("Post Code / Zip Code:"), cmdPostcode);
    m_sizes = new SizeUnitFields(this, form);
    body()->addLayout(form);
    body()->addStretch(1);

    // Not shown: they carry the values in force through the page unchanged.
    auto hidden = [this](const char* name, const QString& caption) {
        auto* label = new QLabel(caption, this);
        label->hide();
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->hide();
        return box;
    };
    txtCurrencySymbol = hidden("txtCurrencySymbol", tr("Currency Symbol:"));
    txtSalesTaxName = hidden("txtSalesTaxName", tr("Sales Tax name (i.e. VAT, GST etc):"));

    SelectComboItem(cmdPostcode, m_state.postCode);
    txtCurrencySymbol->setText(m_state.currencySymbol);
    txtSalesTaxName->setText(m_state.salesTaxName);
    RegionalValues sizes;
    sizes.sizeUnit = m_state.sizeUnit;
    sizes.fitOverhang = m_state.fitOverhang;
    sizes.fitSideClearance = m_state.fitSideClearance;
    sizes.fitKeelClearance = m_state.fitKeelClearance;
    m_sizes->show(sizes);
}

void frmWizConfig_Regional::cmdNext_Click() {
    // A failed check of the sizes keeps the page open and leaves the state untouched.
    if (!m_sizes->check(this))
        return;
    // Asked once, when the other unit is chosen: coming back to the page does not ask again.
    if (m_sizes->unit() != m_state.sizeUnit && m_sizes->unit() != m_state.startedSizeUnit() &&
        !m_sizes->confirmConversion(this, m_state.startedSizeUnit()))
        return;
    RegionalValues sizes;
    m_sizes->fill(&sizes);
    m_state.sizeUnit = sizes.sizeUnit;
    RegionalSettings::readAllowance(sizes.fitOverhang, &m_state.fitOverhang);
    RegionalSettings::readAllowance(sizes.fitSideClearance, &m_state.fitSideClearance);
    RegionalSettings::readAllowance(sizes.fitKeelClearance, &m_state.fitKeelClearance);
    m_state.postCode = cmdPostcode->currentIndex() >= 0 ? cmdPostcode->currentData().toString() : QString();
    m_state.currencySymbol = txtCurrencySymbol->text();
    m_state.salesTaxName = txtSalesTaxName->text();
    // This comes last, after the state holds this page's values, so the base page moves on with
    // them in place.
    ConfigWizardPage::cmdNext_Click();
}
