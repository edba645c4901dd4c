#pragma once

class QComboBox;
class QString;

// Selects the first item whose stored wording (its data, else its text) is exactly the text given
// (case and spaces count). When no item matches, or the list is empty, the selection stays as it was.
void SelectComboItem(QComboBox* list, const QString& text);
