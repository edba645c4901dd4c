#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The frame every page of the web booking wizard shares: a picture down the left, the page's
// message at the top right, its own controls below, and Back, Next and Cancel along the bottom.
// A page tells its driver which button closed it; a page closed by its frame says None.
class WebWizardPage : public QDialog {
    Q_OBJECT
public:
    enum class Move { None, Back, Next, Cancel };

    Move move() const { return m_move; }

    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    WebWizardPage(const QString& objectName, const QString& caption, QWidget* parent);

    // The message at the top right, under the given control name.
    QLabel* addMessage(const QString& name, const QString& text);
    // Where a page puts its own controls, below the message.
    QVBoxLayout* content() const { return m_content; }
    // Next checks the page's entries first; false keeps the page open.
    virtual bool acceptNext() { return true; }

    // No button of the wizard answers Escape.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish(Move move);

    QVBoxLayout* m_content = nullptr;
    Move m_move = Move::None;
};
