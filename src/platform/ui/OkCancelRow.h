#pragma once

#include <QCoreApplication>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The OK and Cancel buttons of a dialog (cmdOk, cmdCancel), right-aligned in a row of their own:
// Enter presses OK wherever the focus is, Cancel never takes Enter for itself.
struct OkCancelRow {
    Q_DECLARE_TR_FUNCTIONS(OkCancelRow)

public:
    QHBoxLayout* row;
    QPushButton* ok;
    QPushButton* cancel;

    static OkCancelRow make(QWidget* dialog);
};
