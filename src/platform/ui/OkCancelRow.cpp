/*
 * Creates a dialog's OK and Cancel buttons, and a row layout whose leading stretch pushes them
 * right; the caller places the row and connects the buttons.
 */
#include "platform/ui/OkCancelRow.h"

#include <QHBoxLayout>
#include <QPushButton>

OkCancelRow OkCancelRow::make(QWidget* dialog) {
    OkCancelRow r;
    r.ok = new QPushButton(tr("OK"), dialog);
    r.ok->setObjectName(QStringLiteral("cmdOk"));
    r.ok->setDefault(true);
    r.cancel = new QPushButton(tr("&Cancel"), dialog);
    r.cancel->setObjectName(QStringLiteral("cmdCancel"));
    // Without auto default, Cancel having the focus does not make it the button that Enter
    // presses.
    r.cancel->setAutoDefault(false);
    r.row = new QHBoxLayout;
    r.row->addStretch(1);
    r.row->addWidget(r.ok);
    r.row->addWidget(r.cancel);
    return r;
}
