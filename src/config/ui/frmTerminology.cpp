/*
 * Shows the marina's regional settings and stores them on OK. m_shown holds the values last loaded
 * into the fields. entered reads the fields back into a RegionalValues; followChanges compares
 * that with m_shown to tell which fields the operator changed, and save receives both m_shown and
 * entered. SizeUnitFields keeps the unit and the allowances. OK checks them, asks before a unit
 * change, then saves, and closes only when the store succeeds.
 */
#include "config/ui/frmTerminology.h"

#include "config/ui/SelectComboItem.h"
#include "config/ui/SizeUnitFields.h"
#include "context/AppContext.h"
#include "context/MarinaSettings.h"
#include "context/ShownForms.h"
#include "platform/ui/DateTyping.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OkCancelRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

frmTerminology::frmTerminology(AppContext& context, QWidget* parent) : QDialog(parent), m_ctx(context) {
    setObjectName(QStringLiteral("frmTerminology"));
    setWindowTitle(tr("Regional Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* heading = new QLabel(tr("Configure the system to show your regional settings and preferences."), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    layout->addWidget(heading);
    layout->addSpacing(8);

    auto* form = new QFormLayout;
    cmdPostcode = new QComboBox(this);
    cmdPostcode->setObjectName(QStringLiteral("cmdPostcode"));
    // The wording is stored as it is in English; only what the operator reads is translated.
    cmdPostcode->addItem(tr("Post Code"), QStringLiteral("Post Code"));
    cmdPostcode->addItem(tr("Zip Code"), QStringLiteral("Zip Code"));
    // No item is selected until the stored wording is matched. A wording that matches neither item
    // leaves the box blank, and entered then gives an empty string.
    cmdPostcode->setCurrentIndex(-1);
    txtCurrencySymbol = new QLineEdit(QStringLiteral("$"), this);
    txtCurrencySymbol->setObjectName(QStringLiteral("txtCurrencySymbol"));
    auto timePicker = [this](const char* name) {
        auto* picker = new QTimeEdit(this);
        picker->setObjectName(QString::fromLatin1(name));
        // Both pickers show times in the ShownForms::timeOfDay format.
        picker->setDisplayFormat(ShownForms::timeOfDay());
        DateTyping::install(picker);
        return picker;
    };
    dtFromTime = timePicker("dtFromTime");
    dtToTime = timePicker("dtToTime");
    form->addRow(tr("Post Code / Zip Code:"), cmdPostcode);
    form->addRow(tr("Currency Symbol:"), txtCurrencySymbol);
    form->addRow(tr("Check-in time:"), dtFromTime);
    form->addRow(tr("Check out time:"), dtToTime);
    // The unit and allowance rows go below the four rows above, in the same form.
    m_sizes = new SizeUnitFields(this, form);
    layout->addLayout(form);

    // Not shown: the tax and rate are set elsewhere and travel through this dialog unchanged.
    auto hidden = [this](const char* name, const char* text, QStringList captions) {
        for (const QString& caption : captions)
            (new QLabel(caption, this))->hide();
        auto* box = new QLineEdit(QString::fromLatin1(text), this);
        box->setObjectName(QString::fromLatin1(name));
        box->hide();
        return box;
    };
    txtSalesTaxName = hidden("txtSalesTaxName", "Sales Tax", {tr("Sales Tax name (i.e. VAT, GST etc):")});
    txtSalesTax = hidden("txtSalesTax", "10", {tr("Sales Tax Percentage:"), QStringLiteral("%")});
    txtCostPerNight = hidden("txtCostPerNight", "110.00", {tr("Default cost per night to:")});

    const OkCancelRow buttons = OkCancelRow::make(this);
    cmdOk = buttons.ok;
    cmdCancel = buttons.cancel;
    layout->addLayout(buttons.row);

    // m_shown must be set before the fields are filled and before followChanges is connected,
    // because both compare against it.
    m_shown = RegionalSettings::current(m_ctx.marina());
    SelectComboItem(cmdPostcode, m_shown.postCode);
    txtCurrencySymbol->setText(m_shown.currencySymbol);
    txtSalesTaxName->setText(m_shown.salesTaxName);
    txtCostPerNight->setText(m_shown.costPerNight);
    txtSalesTax->setText(m_shown.salesTaxPercentage);
    dtFromTime->setTime(m_shown.checkinTime);
    dtToTime->setTime(m_shown.checkoutTime);
    m_sizes->show(m_shown);
    // Connected only once the fields hold m_shown, the baseline that followChanges compares
    // against.
    connect(&m_ctx, &AppContext::marinaSettingsChanged, this, &frmTerminology::followChanges);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    // Escape and the close box reject too: nothing is stored.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

RegionalValues frmTerminology::entered() const {
    RegionalValues values;
    // Takes the stored English wording, not the translated text; it is empty when nothing is
    // selected.
    values.postCode = cmdPostcode->currentIndex() >= 0 ? cmdPostcode->currentData().toString() : QString();
    values.currencySymbol = txtCurrencySymbol->text();
    values.salesTaxName = txtSalesTaxName->text();
    values.salesTaxPercentage = txtSalesTax->text();
    values.costPerNight = txtCostPerNight->text();
    values.checkinTime = dtFromTime->time();
    values.checkoutTime = dtToTime->time();
    m_sizes->fill(&values);
    return values;
}

void frmTerminology::followChanges() {
    // Another desk (or this one) changed the marina's settings while the dialog is open: a field
    // the operator has not touched shows the new value, one being edited keeps the edit.
    const RegionalValues now = RegionalSettings::current(m_ctx.marina());
    const RegionalValues fields = entered();
    if (fields.postCode == m_shown.postCode) {
        // Cleared first because SelectComboItem leaves the selection as it was when nothing
        // matches, so a new wording that matches no item shows blank rather than the old one.
        // Example: the shown value and the field both hold "Zip Code", another desk stores "Post
        // Code", and the box switches to "Post Code".
        cmdPostcode->setCurrentIndex(-1);
        SelectComboItem(cmdPostcode, now.postCode);
    }
    if (fields.currencySymbol == m_shown.currencySymbol)
        txtCurrencySymbol->setText(now.currencySymbol);
    if (fields.salesTaxName == m_shown.salesTaxName)
        txtSalesTaxName->setText(now.salesTaxName);
    if (fields.salesTaxPercentage == m_shown.salesTaxPercentage)
        txtSalesTax->setText(now.salesTaxPercentage);
    if (fields.costPerNight == m_shown.costPerNight)
        txtCostPerNight->setText(now.costPerNight);
    if (fields.checkinTime == m_shown.checkinTime)
        dtFromTime->setTime(now.checkinTime);
    if (fields.checkoutTime == m_shown.checkoutTime)
        dtToTime->setTime(now.checkoutTime);
    // The unit and the allowances go together: a changed unit means other numbers in each box.
    if (fields.sizeUnit == m_shown.sizeUnit && fields.fitOverhang == m_shown.fitOverhang &&
        fields.fitSideClearance == m_shown.fitSideClearance && fields.fitKeelClearance == m_shown.fitKeelClearance)
        m_sizes->show(now);
    // From here on, the fields are compared with the new values, and OK saves against them.
    m_shown = now;
}

void frmTerminology::cmdOk_Click() {
    // Allowances are checked first, so a refused number is mended before the conversion question
    // comes up.
    if (!m_sizes->check(this))
        return;
    // Asks only when the chosen unit differs from m_shown's. Declining leaves the dialog open with
    // the choice as it is.
    if (m_sizes->unit() != m_shown.sizeUnit && !m_sizes->confirmConversion(this, m_shown.sizeUnit))
        return;
    QString error;
    // Given m_shown as well as the entries, so the store can see which values the operator
    // changed.
    if (!RegionalSettings::save(m_ctx, m_shown, entered(), &error)) {
        // The dialog stays open with what the operator entered, to mend or cancel.
        MessageBox::critical(this, tr("The regional settings could not be saved.\n\n%1").arg(error));
        return;
    }
    accept();
}
