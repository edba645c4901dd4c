#pragma once

#include <QDialog>

class ConfigWizardState;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The frame every page of the configuration wizard shares: a picture down the left side, the
// page's message at the top right, its controls below, and Back, Next and Cancel along the bottom.
// A button changes the working state (page number or cancelled) and closes the page; closing the
// page by its frame changes nothing, so the driver shows the same page again. Escape does nothing.
class ConfigWizardPage : public QDialog {
    Q_OBJECT
public:
    ConfigWizardPage(ConfigWizardState& state, const QString& objectName, const QString& caption,
                     QWidget* parent = nullptr);

protected:
    // The top-right message; on most pages the control lblMessage.
    QLabel* addMessage(const QString& text, const QString& objectName = QStringLiteral("lblMessage"));
    // Where the page puts its controls, below the message.
    QVBoxLayout* body() const { return m_body; }

    // What Next does on this page; the default moves on one page.
    virtual void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    // Moves to the page and closes this one.
    void goTo(int page);

    void keyPressEvent(QKeyEvent* event) override;

    ConfigWizardState& m_state;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdCancel;

private:
    QVBoxLayout* m_body;
};
