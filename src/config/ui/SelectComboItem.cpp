#include "config/ui/SelectComboItem.h"

#include <QComboBox>

void SelectComboItem(QComboBox* list, const QString& text) {
    // findText would match without regard to case; the wording must match exactly. An item that
    // carries its stored wording as data (the shown text being translated) is matched on that.
    for (int i = 0; i < list->count(); ++i) {
        const QVariant stored = list->itemData(i);
        if ((stored.isValid() ? stored.toString() : list->itemText(i)) == text) {
            list->setCurrentIndex(i);
            return;
        }
    }
}
