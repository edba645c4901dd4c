#pragma once

#include "platform/ui/WizardPage.h"

// A page of the web booking wizard: the program's wizard frame with the web wizard's picture (a
// globe over the water). A page tells its driver which button closed it.
class WebWizardPage : public WizardPage {
    Q_OBJECT
public:
    using Move = Answer;
    Move move() const { return answer(); }

protected:
    WebWizardPage(const QString& objectName, const QString& caption, QWidget* parent);

    // The message at the top right, under the given control name.
    QLabel* addMessage(const QString& name, const QString& text);
};
