#pragma once

#include "config/RegionalSettings.h"

#include <QDialog>

class AppContext;
class QComboBox;
class SizeUnitFields;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// Configure > Regional Settings...: the post code wording, the currency symbol, the default
// check-in and check-out times, and the unit of sizes with the fit allowances of the marina. A new
// unit converts every size in the book, after the operator agreed to it. OK stores what the operator changed in the
// book (the hidden tax and rate fields travel unchanged) and every window shows the new wording at once; a store that
// fails is told and the dialog stays open. Cancel, Escape and the close box store nothing. While it is open, changes
// made at another desk show in the untouched fields.
class frmTerminology : public QDialog {
    Q_OBJECT
public:
    explicit frmTerminology(AppContext& context, QWidget* parent = nullptr);

private:
    void cmdOk_Click();
    RegionalValues entered() const;
    void followChanges();

    AppContext& m_ctx;
    QComboBox* cmdPostcode;
    QLineEdit* txtCurrencySymbol;
    QTimeEdit* dtFromTime;
    QTimeEdit* dtToTime;
    QLineEdit* txtSalesTaxName;
    QLineEdit* txtSalesTax;
    QLineEdit* txtCostPerNight;
    SizeUnitFields* m_sizes;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    // The values as the fields showed them last: what the operator changed is told apart by them.
    RegionalValues m_shown;
};
