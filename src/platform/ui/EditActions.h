#pragma once

class QWidget;

// The Edit menu's commands, carried out on a text-taking widget directly (line edits, text
// boxes, spin boxes and date pickers, editable combo boxes). Other widgets are left alone.
namespace EditActions {
enum class Command { Undo, Cut, Copy, Paste, Clear, SelectAll };
// True when the widget took the command.
bool apply(QWidget* target, Command command);
} // namespace EditActions
