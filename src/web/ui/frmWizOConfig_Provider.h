#pragma once

#include "web/ui/WebWizardPage.h"

class QComboBox;
class QLineEdit;

// Page 3 of the web booking wizard: the form-to-email service the page posts to.
class frmWizOConfig_Provider : public WebWizardPage {
    Q_OBJECT
public:
    // A provider index other than the default or custom one opens on the default provider.
    frmWizOConfig_Provider(int providerIndex, const QString& customAddress, QWidget* parent = nullptr);

    int providerIndex() const;
    QString customAddress() const;

    QComboBox* cboProvider = nullptr;
    QLineEdit* txtCustom = nullptr;

protected:
    bool acceptNext() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
