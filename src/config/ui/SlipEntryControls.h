#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The controls both slip editors show (the slip configuration dialog and the configuration
// wizard's slips page): the fields of one slip with Add on the left, the list of slips with
// Remove on the right. Each window keeps its own rules for what Add and Remove do.
struct SlipEntryControls {
    Q_DECLARE_TR_FUNCTIONS(SlipEntryControls)

public:
    QLineEdit* txtName = nullptr;
    QCheckBox* chkRailSlip = nullptr;
    QCheckBox* chkHasPower = nullptr;
    QLineEdit* txtLength = nullptr;
    QLineEdit* txtWidth = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
    QPushButton* cmdAdd = nullptr;
    QListWidget* lstSlips = nullptr;
    QPushButton* cmdRemove = nullptr;

    // Builds the two columns into `columns`.
    static SlipEntryControls build(QWidget* parent, QHBoxLayout* columns, QSize listSize, int notesHeight);

    // The number typed in the length or width box; false, after saying so and putting the focus
    // in the box, when it is not a number.
    bool readMeasure(QWidget* parent, QLineEdit* box, double* value) const;
};
