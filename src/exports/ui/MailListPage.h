#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The frame every page of the mailing list wizard shares: a fixed-size window with a picture
// down the left side, the page's own contents at the top right and Back, Next and Cancel along
// the bottom. A page answers its driver with the button that closed it.
class MailListPage : public QDialog {
    Q_OBJECT
public:
    enum class Answer { Closed, Back, Next, Cancel };

    Answer answer() const { return m_answer; }
    // Whether the page reached the screen at all.
    bool wasShown() const { return m_shown; }

    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    MailListPage(const QString& caption, QWidget* parent);
    // The page's contents go here, top right.
    QVBoxLayout* contents() const { return m_contents; }
    // Adds a label with its name and text to the contents.
    QLabel* addLabel(const char* name, const QString& text);
    // Called before Next closes the page; a page that refuses stays open.
    virtual bool acceptNext() { return true; }
    // Sizes the page once its contents are in.
    void finish();

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void close(Answer answer);

    QVBoxLayout* m_contents = nullptr;
    Answer m_answer = Answer::Closed;
    bool m_shown = false;
};
