#pragma once

#include "config/ui/ConfigWizardPage.h"

class QComboBox;
class QLineEdit;
class SizeUnitFields;

// Page 2 of the configuration wizard: the post code wording, the unit of sizes and the fit
// allowances (a new unit converts every size in the book when the run finishes). The currency symbol and tax name
// ride along in hidden boxes. Back forgets the choice made here.
class frmWizConfig_Regional : public ConfigWizardPage {
    Q_OBJECT
public:
    explicit frmWizConfig_Regional(ConfigWizardState& state, QWidget* parent = nullptr);

protected:
    void cmdNext_Click() override;

private:
    QComboBox* cmdPostcode;
    QLineEdit* txtCurrencySymbol;
    QLineEdit* txtSalesTaxName;
    SizeUnitFields* m_sizes;
};
