#include "config/ui/SelectComboItem.h"

#include <QComboBox>

void SelectComboItem(QComboBox* list, const QString& text) {
    // findText would match without regard to case; the wording must match exactly.
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i) == text) {
            list->setCurrentIndex(i);
            return;
        }
    }
}
