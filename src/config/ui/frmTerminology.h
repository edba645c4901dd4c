#pragma once

#include "config/RegionalSettings.h"

#include <QDialog>

class AppContext;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// Configure > Regional Settings...: the post code wording, the currency symbol and the default
// check-in and check-out times. OK stores them (with the hidden tax and rate fields, unchanged)
// and every window shows the new wording at once; Cancel, Escape and the close box store nothing.
class frmTerminology : public QDialog {
    Q_OBJECT
public:
    explicit frmTerminology(AppContext& context, QWidget* parent = nullptr);

private:
    void cmdOk_Click();

    AppContext& m_ctx;
    QComboBox* cmdPostcode;
    QLineEdit* txtCurrencySymbol;
    QTimeEdit* dtFromTime;
    QTimeEdit* dtToTime;
    QLineEdit* txtSalesTaxName;
    QLineEdit* txtSalesTax;
    QLineEdit* txtCostPerNight;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
