/*
 * Builds one slip's fields and the slip list as two columns and returns their pointers in a
 * SlipEntryControls value; the widgets are owned by `parent`. The read functions parse a box
 * through SlipConfiguration. When the text is refused, they show a message, focus the box and
 * select its text, so a window calling them only has to stop on false. checkBox sends a box to the
 * right reader and discards the value.
 */
#include "config/ui/SlipEntryControls.h"

#include "config/RegionalSettings.h"
#include "config/SlipConfiguration.h"
#include "context/MarinaSettings.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

SlipEntryControls SlipEntryControls::build(QWidget* parent, QHBoxLayout* columns, QSize listSize, int notesHeight,
                                           const QString& unit) {
    // Returned by value; only the pointers are copied, so the caller's copy reaches the same
    // widgets.
    SlipEntryControls c;
    auto named = [parent](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    c.txtName = named(new QLineEdit(parent), "txtName");
    c.chkRailSlip = named(new QCheckBox(parent), "chkRailSlip");
    c.chkHasPower = named(new QCheckBox(parent), "chkHasPower");
    c.txtLength = named(new QLineEdit(parent), "txtLength");
    c.txtWidth = named(new QLineEdit(parent), "txtWidth");
    c.txtDepth = named(new QLineEdit(parent), "txtDepth");
    c.txtNotes = named(new QPlainTextEdit(parent), "txtNotes");
    // Tab moves on to the next control instead of typing a tab into the notes; the caller chooses
    // the height.
    c.txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.txtNotes->setTabChangesFocus(true);
    c.txtNotes->setFixedHeight(notesHeight);
    auto* form = new QFormLayout;
    form->addRow(tr("Slip name:"), c.txtName);
    form->addRow(tr("Rail Slip:"), c.chkRailSlip);
    form->addRow(tr("Power:"), c.chkHasPower);
    // Each measure with the marina's unit beside it: the numbers are stored in that unit.
    // The caption is the box's buddy, as addRow would make it for a box alone, so that it gives
    // the box its Alt letter.
    auto measured = [&](const QString& caption, QLineEdit* box, const char* unitLabel) {
        auto* label = new QLabel(caption, parent);
        label->setBuddy(box);
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        // Each unit label gets its own name, one per measure, so the three stay distinct.
        row->addWidget(named(new QLabel(MarinaSettings::unitAbbreviation(unit), parent), unitLabel));
        form->addRow(label, row);
    };
    measured(tr("Length:"), c.txtLength, "lblLengthUnit");
    measured(tr("Width:"), c.txtWidth, "lblWidthUnit");
    measured(tr("Depth at low water:"), c.txtDepth, "lblDepthUnit");
    c.txtDepth->setToolTip(tr("Leave empty when the depth is not known."));
    form->addRow(tr("Notes:"), c.txtNotes);
    c.cmdAdd = named(new QPushButton(tr("&Add"), parent), "cmdAdd");
    // Not auto-default, so Enter pressed while Add or Remove has the focus goes to the window's
    // default button instead of pressing them.
    c.cmdAdd->setAutoDefault(false);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(c.cmdAdd, 0, Qt::AlignRight);
    left->addStretch(1);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    right->addWidget(named(new QLabel(tr("Available Slips:"), parent), "lblAvailableSlips"));
    c.lstSlips = named(new QListWidget(parent), "lstSlips");
    // The caller fixes the list's size, so each editor sizes it its own way.
    c.lstSlips->setFixedSize(listSize);
    c.lstSlips->setUniformItemSizes(true);
    right->addWidget(c.lstSlips);
    c.cmdRemove = named(new QPushButton(tr("&Remove"), parent), "cmdRemove");
    c.cmdRemove->setAutoDefault(false);
    right->addWidget(c.cmdRemove, 0, Qt::AlignRight);
    columns->addLayout(right);
    return c;
}

bool SlipEntryControls::readMeasure(QWidget* parent, QLineEdit* box, double* value) const {
    if (SlipConfiguration::readMeasure(box->text(), value))
        return true;
    MessageBox::critical(
        parent, box == txtLength ? tr("Length must be a valid number. Please change the length to a valid number to "
                                      "continue.")
                                 : tr("Width must be a valid number. Please change the width to a valid number to "
                                      "continue."));
    box->setFocus();
    box->selectAll();
    return false;
}

bool SlipEntryControls::readDepth(QWidget* parent, std::optional<double>* value) const {
    // Depth has its own reader because empty text is accepted there as an unknown depth.
    if (SlipConfiguration::readDepth(txtDepth->text(), value))
        return true;
    MessageBox::critical(parent, tr("Depth must be a number of 0 or more, or empty when it is not known. Please change "
                                    "the depth to continue."));
    txtDepth->setFocus();
    txtDepth->selectAll();
    return false;
}

bool SlipEntryControls::checkBox(QWidget* parent, QLineEdit* box) const {
    // Compared by pointer: the depth box is read as optional, and any other box as a plain
    // measure.
    if (box == txtDepth) {
        std::optional<double> ignored;
        return readDepth(parent, &ignored);
    }
    double ignored = 0;
    return readMeasure(parent, box, &ignored);
}
