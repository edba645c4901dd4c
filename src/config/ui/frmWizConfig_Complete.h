#pragma once

#include "config/ui/ConfigWizardPage.h"

// Page 4 of the configuration wizard: Finish applies everything entered.
class frmWizConfig_Complete : public ConfigWizardPage {
    Q_OBJECT
public:
    explicit frmWizConfig_Complete(ConfigWizardState& state, QWidget* parent = nullptr);
};
