#pragma once

#include "config/ui/ConfigWizardPage.h"
#include "config/ui/SlipEntryControls.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Page 3 of the configuration wizard: the marina's slips. Each list item carries the position of
// its slip in the working state, so removing an item marks exactly that slip, however many were
// removed before and however often the operator went Back and Next.
class frmWizConfig_Slips : public ConfigWizardPage {
    Q_OBJECT
public:
    explicit frmWizConfig_Slips(ConfigWizardState& state, QWidget* parent = nullptr);

protected:
    void cmdNext_Click() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdAdd_Click();
    void cmdRemove_Click();
    // A length or width as typed, or false after telling the operator and focusing the box.

    SlipEntryControls m_controls;
};
