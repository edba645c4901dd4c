#pragma once

#include "boats/BoatStore.h"

#include <QDialog>
#include <QList>

class AppContext;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// Insurance Due: the boats whose policy expires from today to a chosen number of days ahead,
// soonest first, with their owner and insurer. The list prints and exports to CSV.
class frmInsuranceDue : public QDialog {
    Q_OBJECT
public:
    explicit frmInsuranceDue(AppContext& context, QWidget* parent = nullptr);

    // Reads the list again for the days chosen. A failed read is shown, and the list says so
    // instead of standing empty.
    void Refresh();

private:
    void buildControls();
    void cmdPrint_Click();
    void cmdExport_Click();
    QString listHtml() const;

    AppContext& m_ctx;
    QList<BoatStore::InsuranceDue> m_due;
    bool m_read = false;
    QSpinBox* txtDays;
    QLabel* lblStatus;
    QTableWidget* lstBoats;
    QPushButton* cmdPrint;
    QPushButton* cmdExport;
    QPushButton* cmdClose;
};
