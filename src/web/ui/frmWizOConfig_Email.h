#pragma once

#include "web/ui/WebWizardPage.h"

class QLineEdit;

// Page 2 of the web booking wizard: the address that receives the bookings.
class frmWizOConfig_Email : public WebWizardPage {
    Q_OBJECT
public:
    frmWizOConfig_Email(const QString& email, QWidget* parent = nullptr);

    QString email() const;

    QLineEdit* txtName = nullptr;

protected:
    bool acceptNext() override;
};
