#pragma once

#include "web/ui/WebWizardPage.h"

// Page 4 of the web booking wizard: Finish stores the settings.
class frmWizOConfig_Complete : public WebWizardPage {
    Q_OBJECT
public:
    explicit frmWizOConfig_Complete(QWidget* parent = nullptr);
};
