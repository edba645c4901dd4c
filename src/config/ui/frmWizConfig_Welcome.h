#pragma once

#include "config/ui/ConfigWizardPage.h"

class AppContext;
class QCheckBox;

// Page 1 of the configuration wizard. Unticking the box keeps later runs (until the program
// restarts) from showing this page first.
class frmWizConfig_Welcome : public ConfigWizardPage {
    Q_OBJECT
public:
    frmWizConfig_Welcome(ConfigWizardState& state, AppContext& context, QWidget* parent = nullptr);

protected:
    void cmdNext_Click() override;

private:
    AppContext& m_ctx;
    QCheckBox* chkDisplayNext;
};
