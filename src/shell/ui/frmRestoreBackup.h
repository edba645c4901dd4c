#pragma once

#include "data/Backups.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// File > Restore Backup...: the copies in the backups folder, newest first, with their dates and
// their counts of bookings and customers. Restore asks once more and hands the chosen copy back
// to the opener; the window itself changes nothing.
class frmRestoreBackup : public QDialog {
    Q_OBJECT
public:
    frmRestoreBackup(const QString& folder, QWidget* parent = nullptr);

    // The copy the operator chose and confirmed; empty when none.
    QString chosenPath() const { return m_chosen; }
    // How a copy is named in the list: "Daily copy of 12/13/2026"; inside a sentence of a message:
    // "daily copy of 12/13/2026" (a text of its own, as not every language writes it in lower case).
    static QString describe(const Backups::Entry& entry, bool inSentence = false);

private:
    void cmdRestore_Click();

    QList<Backups::Entry> m_entries;
    QString m_chosen;
    QTableWidget* lstBackups;
    QPushButton* cmdRestore;
    QPushButton* cmdCancel;
};
