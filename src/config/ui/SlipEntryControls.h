#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <optional>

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
    QLineEdit* txtDepth = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
    QPushButton* cmdAdd = nullptr;
    QListWidget* lstSlips = nullptr;
    QPushButton* cmdRemove = nullptr;

    // Builds the two columns into `columns`; the measures are labelled in `unit` ("ft" or "m").
    static SlipEntryControls build(QWidget* parent, QHBoxLayout* columns, QSize listSize, int notesHeight,
                                   const QString& unit);

    // The number typed in the length or width box; false, after saying so and putting the focus
    // in the box, when it is not a number.
    bool readMeasure(QWidget* parent, QLineEdit* box, double* value) const;
    // The depth typed (empty: unknown); false, after saying so and putting the focus in the box,
    // when it is not a number of 0 or more.
    bool readDepth(QWidget* parent, std::optional<double>* value) const;
    // Checks whichever of the three measure boxes `box` is, as Add would.
    bool checkBox(QWidget* parent, QLineEdit* box) const;
};
