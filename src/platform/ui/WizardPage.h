#pragma once

#include <QDialog>

class QLabel;
class QPixmap;
class QPushButton;
class QVBoxLayout;

// The frame every page of the program's wizards shares: the wizard's picture down the left, the
// page's message and controls at the top right, a rule, and Back, Next and Cancel along the
// bottom. Each page is its own modal window; a driver shows them in turn. A page answers with
// the button that closed it (Closed when the operator closed it by its frame, which the wizards
// take as "show the same page again"). Escape does nothing: no button of a wizard answers it.
class WizardPage : public QDialog {
    Q_OBJECT
public:
    enum class Answer { Closed, Back, Next, Cancel };

    Answer answer() const { return m_answer; }
    // Whether the page reached the screen at all (a page a test did not script never does).
    bool wasShown() const { return m_shown; }
    // Shows the page as a modal window and gives its answer. A page that never reached the screen
    // answers Cancel: a driver that shows a page closed by its frame again would otherwise show
    // an unscripted page for ever.
    Answer run();

    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    WizardPage(const QString& objectName, const QString& caption, const QPixmap& picture, QWidget* parent);

    // Where the page puts its message and controls.
    QVBoxLayout* content() const { return m_content; }
    // A word-wrapped text under the given control name (none when empty).
    QLabel* addText(const QString& name, const QString& text);

    // What the three buttons do; by default they close the page with their answer, Next only when
    // acceptNext() agrees.
    virtual void backClicked();
    virtual void nextClicked();
    virtual void cancelClicked();
    // Next checks the page's entries first; false keeps the page open.
    virtual bool acceptNext() { return true; }
    void finish(Answer answer);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The buttons are built before a page's own controls, so the toolkit would start on them:
    // a page opens on its first control instead (Enter still presses the default button), and
    // Tab goes round the controls and then the buttons.
    void focusFirstControl();
    QVBoxLayout* m_content = nullptr;
    Answer m_answer = Answer::Closed;
    bool m_shown = false;
};
