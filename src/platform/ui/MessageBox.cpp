/*
 * Sends every message box through one static state. show() first applies the tellOnce filter to
 * OK-only messages. It then either records the message against the queued test answers, or builds
 * a QMessageBox and maps its result back to a Button. The shorthands fix the icon and buttons. The
 * test hooks read and reset the same state, and clearLog also marks every tellOnce part as untold
 * again.
 */
#include "platform/ui/MessageBox.h"

#include "platform/ProgramTitle.h"

#include <QHash>
#include <QPushButton>

namespace {
struct MessageState {
    bool testMode = false;
    QList<MessageBox::Button> answers;
    QList<MessageBox::Shown> log;
    QStringList unexpected;
    // Key: a registered text part; value: whether a message holding it has been shown.
    QHash<QString, bool> once; // told already
};
MessageState& state() {
    static MessageState s;
    return s;
}

// Checks in the order Ok, Yes, No, Cancel; Yes|No gives Yes, and an empty mask gives Ok.
MessageBox::Button firstButton(MessageBox::Buttons buttons) {
    for (MessageBox::Button b : {MessageBox::Ok, MessageBox::Yes, MessageBox::No, MessageBox::Cancel})
        if (buttons & b)
            return b;
    return MessageBox::Ok;
}

int buttonCount(MessageBox::Buttons buttons) {
    int n = 0;
    for (MessageBox::Button b : {MessageBox::Ok, MessageBox::Yes, MessageBox::No, MessageBox::Cancel})
        if (buttons & b)
            ++n;
    return n;
}
} // namespace

QString MessageBox::programTitle() {
    return ProgramTitle;
}

MessageBox::Button MessageBox::show(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                                    const QString& title) {
    const QString caption = title.isEmpty() ? programTitle() : title;
    MessageState& s = state();
    if (buttons == Ok) {
        // Parts are visited in hash order. Each untold part the text holds is marked told. The
        // first part found already told ends show() with Ok, with nothing shown or logged, in test
        // mode as well.
        for (auto part = s.once.begin(); part != s.once.end(); ++part) {
            if (!text.contains(part.key()))
                continue;
            if (part.value())
                return Ok;
            part.value() = true;
        }
    }
    if (s.testMode) {
        // Without a queued answer, the first offered button answers; that counts as unexpected
        // only when more than one button is offered.
        Button answer = firstButton(buttons);
        if (!s.answers.isEmpty()) {
            answer = s.answers.takeFirst();
            // A queued answer that is not offered is still returned, but it is noted as
            // unexpected.
            if (!(buttons & answer))
                s.unexpected.append(QStringLiteral("answer not offered: ") + text);
        } else if (buttonCount(buttons) > 1) {
            s.unexpected.append(QStringLiteral("no answer queued: ") + text);
        }
        s.log.append(Shown{text, icon, buttons, caption, answer});
        return answer;
    }

    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Question:
        box.setIcon(QMessageBox::Question);
        break;
    case NoIcon:
        break;
    }
    // Each program Button is mapped to the standard button of the same meaning.
    QMessageBox::StandardButtons std;
    if (buttons & Ok)
        std |= QMessageBox::Ok;
    if (buttons & Yes)
        std |= QMessageBox::Yes;
    if (buttons & No)
        std |= QMessageBox::No;
    if (buttons & Cancel)
        std |= QMessageBox::Cancel;
    box.setStandardButtons(std);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    case QMessageBox::Cancel:
        return Cancel;
    default:
        // Any other result maps to Cancel when Cancel is offered without Ok, otherwise to the
        // first button; an Ok-only box gives Ok.
        return (buttons & Cancel) && !(buttons & Ok) ? Cancel : firstButton(buttons);
    }
}

void MessageBox::information(QWidget* parent, const QString& text, const QString& title) {
    show(parent, text, Information, Ok, title);
}
void MessageBox::critical(QWidget* parent, const QString& text, const QString& title) {
    show(parent, text, Critical, Ok, title);
}
void MessageBox::exclamation(QWidget* parent, const QString& text, const QString& title) {
    show(parent, text, Exclamation, Ok, title);
}
MessageBox::Button MessageBox::question(QWidget* parent, const QString& text, Buttons buttons, const QString& title) {
    return show(parent, text, Question, buttons, title);
}

void MessageBox::tellOnce(const QString& part) {
    // Registers the part, or marks it untold again, whether or not it was known.
    state().once.insert(part, false);
}
void MessageBox::tellAgain(const QString& part) {
    // Only a part already registered is marked untold again; an unknown part stays unregistered.
    if (state().once.contains(part))
        state().once.insert(part, false);
}

void MessageBox::setTestMode(bool on) {
    state().testMode = on;
}
bool MessageBox::testMode() {
    return state().testMode;
}
void MessageBox::setNextAnswer(Button answer) {
    state().answers.append(answer);
}
QList<MessageBox::Shown> MessageBox::log() {
    return state().log;
}
QStringList MessageBox::texts() {
    QStringList t;
    for (const Shown& s : state().log)
        t << s.text;
    return t;
}
// Also marks every registered part untold, so each test starts with tellOnce messages showable
// again.
void MessageBox::clearLog() {
    state().log.clear();
    state().unexpected.clear();
    state().answers.clear();
    for (bool& told : state().once)
        told = false;
}
QStringList MessageBox::unexpected() {
    return state().unexpected;
}
int MessageBox::pendingAnswers() {
    return int(state().answers.size());
}
