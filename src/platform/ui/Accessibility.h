#pragma once

#include <QString>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QLabel;
class QWidget;

// Names for screen readers. Most fields are named by their caption: a label ending in a colon
// that sits just before (or left of) a field in a layout becomes the field's buddy, which gives
// the field its spoken name and the caption's mnemonic. Controls without such a caption are
// named one by one where they are built.
namespace Accessibility {

// Gives every captioned field in the window its label as buddy (labels that already have one
// keep it), and names a field outright when its label lives under another parent, where the
// toolkit would not find it. Captions and buttons without a mnemonic get one on a letter the
// window leaves free. Safe to call again on the same window.
void nameFields(QWidget* window);

// Marks a part of a window that is on show only while its siblings of the kind are hidden (the
// main window's views): its controls get letters of their own, free of the window's around it
// but shared with its siblings. Pages of a stack are such parts by themselves.
void setMnemonicScope(QWidget* part);

// Leaves a button's text as it is set (a text that tells the button's state and is compared).
void keepTextAsSet(QWidget* button);

// The caption of a label as a screen reader should speak it: no mnemonic, no trailing colon.
QString spokenCaption(const QString& labelText);

// Makes `label` the caption of `field`.
void setCaption(QLabel* label, QWidget* field);

// A control's spoken name and, where it helps, what it is for.
void setName(QWidget* control, const QString& name, const QString& description = {});

// A drop-down's spoken name (its chosen item is then its value, not its name).
void nameComboBox(QComboBox* combo, const QString& name);

// What a date picker's description says: the date may be typed in this format, and the
// calendar opens with Alt+Down.
QString typedDateHint(const QString& displayFormat);

// Enter (and Return) on a list does what a double click on its current line does.
void openOnEnter(QAbstractItemView* view, std::function<void()> open);

// Ctrl+Tab and Ctrl+Shift+Tab leave a list or grid as Tab and Shift+Tab do (they already leave a
// text box), for every window of the program. Safe to call again.
void letCtrlTabLeaveViews();

} // namespace Accessibility
