#pragma once

#include "web/ui/WebWizardPage.h"

class QCheckBox;

// Page 1 of the web booking wizard.
class frmWizOConfig_Welcome : public WebWizardPage {
    Q_OBJECT
public:
    explicit frmWizOConfig_Welcome(QWidget* parent = nullptr);

    // Whether the operator left the welcome box ticked.
    bool displayNext() const;

    QCheckBox* chkDisplayNext = nullptr;
};
