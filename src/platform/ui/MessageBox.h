#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

// Every message the program shows goes through here, so that tests can answer them and read
// what was shown. A message without its own title carries the program's title.
class MessageBox {
public:
    enum Icon { NoIcon, Information, Exclamation, Critical, Question };
    enum Button { Ok = 0x1, Yes = 0x2, No = 0x4, Cancel = 0x8 };
    using Buttons = int;

    struct Shown {
        QString text;
        Icon icon = NoIcon;
        Buttons buttons = Ok;
        QString title;
        Button answer = Ok;
    };

    static Button show(QWidget* parent, const QString& text, Icon icon = NoIcon, Buttons buttons = Ok,
                       const QString& title = {});

    // Shorthands for the common kinds.
    static void information(QWidget* parent, const QString& text, const QString& title = {});
    static void critical(QWidget* parent, const QString& text, const QString& title = {});
    static void exclamation(QWidget* parent, const QString& text, const QString& title = {});
    static Button question(QWidget* parent, const QString& text, Buttons buttons = Yes | No, const QString& title = {});

    static QString programTitle();

    // A message (with only an OK button) that holds this text is shown once; the same again is
    // left unshown until tellAgain(). A lost connection is told at the first command that fails
    // for it, not at every one after.
    static void tellOnce(const QString& part);
    static void tellAgain(const QString& part);

    // Test hooks. In test mode no box appears: each message takes the next queued answer.
    // A message with no answer queued (when it has more than one button), or whose queued answer
    // is not among its buttons, is recorded as unexpected.
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextAnswer(Button answer);
    static QList<Shown> log();
    static QStringList texts();
    static void clearLog();
    static QStringList unexpected();
    static int pendingAnswers();
};
