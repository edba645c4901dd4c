#pragma once

#include "config/ui/SlipEntryControls.h"

#include "config/SlipConfiguration.h"

#include <QDialog>

class AppContext;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Configure > Slips...: the marina's slips as a working list. Slips are added or removed in the
// list only; OK makes the table match it (removals first, then additions), Cancel forgets it.
class frmConfigSlips : public QDialog {
    Q_OBJECT
public:
    explicit frmConfigSlips(AppContext& context, QWidget* parent = nullptr);

    // Fills the working list and lstSlips from the database; call once before showing.
    void Setup();
    // Removes the entry at a 1-based position from the working list only; the caller removes
    // the matching item of lstSlips.
    void DeleteSlip(int position);

    const QList<SlipEntry>& entries() const { return m_entries; }

private:
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdOk_Click();
    // A length or width box's value, or false after telling the operator and focusing the box.

    AppContext& m_ctx;
    SlipEntryControls m_controls;
    QList<SlipEntry> m_entries; // entry k-1 is item k-1 of lstSlips
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
