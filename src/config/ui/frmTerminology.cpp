#include "config/ui/frmTerminology.h"

#include "config/ui/SelectComboItem.h"
#include "context/AppContext.h"
#include "platform/ui/DateTyping.h"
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
    setWindowTitle(QStringLiteral("Regional Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* heading =
        new QLabel(QStringLiteral("Configure the system to show your regional settings and preferences."), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    layout->addWidget(heading);
    layout->addSpacing(8);

    auto* form = new QFormLayout;
    cmdPostcode = new QComboBox(this);
    cmdPostcode->setObjectName(QStringLiteral("cmdPostcode"));
    cmdPostcode->addItems({QStringLiteral("Post Code"), QStringLiteral("Zip Code")});
    cmdPostcode->setCurrentIndex(-1);
    txtCurrencySymbol = new QLineEdit(QStringLiteral("$"), this);
    txtCurrencySymbol->setObjectName(QStringLiteral("txtCurrencySymbol"));
    auto timePicker = [this](const char* name) {
        auto* picker = new QTimeEdit(this);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setDisplayFormat(QStringLiteral("h:mm AP"));
        DateTyping::install(picker);
        return picker;
    };
    dtFromTime = timePicker("dtFromTime");
    dtToTime = timePicker("dtToTime");
    form->addRow(QStringLiteral("Post Code / Zip Code:"), cmdPostcode);
    form->addRow(QStringLiteral("Currency Symbol:"), txtCurrencySymbol);
    form->addRow(QStringLiteral("Check-in time:"), dtFromTime);
    form->addRow(QStringLiteral("Check out time:"), dtToTime);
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
    txtSalesTaxName = hidden("txtSalesTaxName", "Sales Tax", {QStringLiteral("Sales Tax name (i.e. VAT, GST etc):")});
    txtSalesTax = hidden("txtSalesTax", "10", {QStringLiteral("Sales Tax Percentage:"), QStringLiteral("%")});
    txtCostPerNight = hidden("txtCostPerNight", "110.00", {QStringLiteral("Default cost per night to:")});

    const OkCancelRow buttons = OkCancelRow::make(this);
    cmdOk = buttons.ok;
    cmdCancel = buttons.cancel;
    layout->addLayout(buttons.row);

    const RegionalValues current = RegionalSettings::current(m_ctx);
    SelectComboItem(cmdPostcode, current.postCode);
    txtCurrencySymbol->setText(current.currencySymbol);
    txtSalesTaxName->setText(current.salesTaxName);
    txtCostPerNight->setText(current.costPerNight);
    txtSalesTax->setText(current.salesTaxPercentage);
    dtFromTime->setTime(current.checkinTime);
    dtToTime->setTime(current.checkoutTime);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    // Escape and the close box reject too: nothing is stored.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTerminology::cmdOk_Click() {
    RegionalValues values;
    values.postCode = cmdPostcode->currentIndex() >= 0 ? cmdPostcode->currentText() : QString();
    values.currencySymbol = txtCurrencySymbol->text();
    values.salesTaxName = txtSalesTaxName->text();
    values.salesTaxPercentage = txtSalesTax->text();
    values.costPerNight = txtCostPerNight->text();
    values.checkinTime = dtFromTime->time();
    values.checkoutTime = dtToTime->time();
    RegionalSettings::save(m_ctx, values);
    accept();
}
