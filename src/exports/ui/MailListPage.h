#pragma once

#include "platform/ui/WizardPage.h"

// A page of the mailing list wizard: the program's wizard frame with the mailing list's picture
// (an envelope on a sea-blue band). A page answers its driver with the button that closed it.
class MailListPage : public WizardPage {
    Q_OBJECT
protected:
    MailListPage(const QString& caption, QWidget* parent);
    // The page's contents go here, top right.
    QVBoxLayout* contents() const { return content(); }
    // Adds a label with its name and text to the contents.
    QLabel* addLabel(const char* name, const QString& text);
};
