/*
 * apply finds which text-taking widget the target is with qobject_cast, then hands the command to
 * applyTo on the widget that holds the text. applyTo maps each command onto that widget's own
 * slot. A read-only line edit takes only Copy and Select All. Spin boxes work through their inner
 * line edit, and combo boxes take commands only when editable.
 */
#include "platform/ui/EditActions.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
template <typename Edit> bool applyTo(Edit* edit, EditActions::Command command) {
    using C = EditActions::Command;
    switch (command) {
    case C::Undo:
        edit->undo();
        break;
    case C::Cut:
        edit->cut();
        break;
    case C::Copy:
        edit->copy();
        break;
    case C::Paste:
        edit->paste();
        break;
    case C::Clear:
        // Like the Delete key: the selection goes, or nothing when there is none.
        if constexpr (std::is_same_v<Edit, QLineEdit>)
            edit->del();
        else
            edit->textCursor().removeSelectedText();
        break;
    case C::SelectAll:
        edit->selectAll();
        break;
    }
    // Always true: whether a widget takes a command is decided in apply.
    return true;
}
} // namespace

namespace EditActions {
bool apply(QWidget* target, Command command) {
    if (!target)
        return false;
    // For example, Paste on a read-only line edit returns false and leaves it untouched.
    if (auto* line = qobject_cast<QLineEdit*>(target))
        return !line->isReadOnly() || command == Command::Copy || command == Command::SelectAll ? applyTo(line, command)
                                                                                                : false;
    if (auto* text = qobject_cast<QPlainTextEdit*>(target))
        return applyTo(text, command);
    if (auto* rich = qobject_cast<QTextEdit*>(target))
        return applyTo(rich, command);
    // Spin boxes and date pickers keep their text in an inner line edit.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(target)) {
        // Select All goes to the spin box itself, which selects the text of its own line edit.
        if (command == Command::SelectAll) {
            spin->selectAll();
            return true;
        }
        // A spin box without an inner line edit takes no command.
        if (auto* line = spin->findChild<QLineEdit*>())
            return applyTo(line, command);
        return false;
    }
    if (auto* combo = qobject_cast<QComboBox*>(target))
        return combo->isEditable() && combo->lineEdit() ? applyTo(combo->lineEdit(), command) : false;
    return false;
}
} // namespace EditActions
