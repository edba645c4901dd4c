#pragma once

#include "boats/NoLongerFit.h"

#include <QDialog>

class AppContext;
class QLabel;
class QPushButton;
class QTableWidget;

// The bookings whose boat no longer fits its slip, after a boat's or a slip's measures or the
// marina's allowances changed: booking, customer, boat, slip, stay and what is wrong. The operator
// opens a booking's summary from here (summaryRequested, wired by the main window) to move it or
// give it a reason; the list is read again when the summary closes.
class frmNoLongerFit : public QDialog {
    Q_OBJECT
public:
    explicit frmNoLongerFit(AppContext& context, QWidget* parent = nullptr);

    // Reads the list and shows the window (modal) only when there is something on it. A failed
    // read is told. True when the window was shown.
    bool ShowIfAny();
    // Reads the list again; false with the reason when the read failed (the list is then empty).
    bool Refresh(QString* error = nullptr);
    int rowCount() const { return int(m_rows.size()); }

signals:
    void summaryRequested(qint64 bookingId);

private:
    void cmdSummary_Click();

    AppContext& m_ctx;
    QList<NoLongerFit::Row> m_rows;
    QLabel* lblMessage;
    QTableWidget* grdBookings;
    QPushButton* cmdSummary;
    QPushButton* cmdClose;
};
