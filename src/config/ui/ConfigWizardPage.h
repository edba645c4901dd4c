#pragma once

#include "platform/ui/WizardPage.h"

class ConfigWizardState;

// A page of the configuration wizard: the program's wizard frame with the harbour picture. A
// button changes the working state (page number or cancelled) and closes the page; closing the
// page by its frame changes nothing, so the driver shows the same page again.
class ConfigWizardPage : public WizardPage {
    Q_OBJECT
public:
    ConfigWizardPage(ConfigWizardState& state, const QString& objectName, const QString& caption,
                     QWidget* parent = nullptr);

protected:
    // The top-right message; on most pages the control lblMessage.
    QLabel* addMessage(const QString& text, const QString& objectName = QStringLiteral("lblMessage"));
    // Where the page puts its controls, below the message.
    QVBoxLayout* body() const { return content(); }

    // What Next does on this page; the default moves on one page.
    virtual void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    // Moves to the page and closes this one.
    void goTo(int page);

    void backClicked() override { cmdBack_Click(); }
    void nextClicked() override { cmdNext_Click(); }
    void cancelClicked() override { cmdCancel_Click(); }

    ConfigWizardState& m_state;
};
