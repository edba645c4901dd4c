#pragma once

#include "shell/ui/ViewPanel.h"

#include <QDate>

class AppContext;
class frmMain;

// The simple calendar view (picArrivals): a month calendar and the reservations of its day.
class SimpleCalendarPanel : public ViewPanel {
    Q_OBJECT
public:
    SimpleCalendarPanel(AppContext& context, frmMain& main, QWidget* parent);

    // Lists the reservations of the calendar's date in the chosen order.
    void RefreshSimpleCalendar();
    void setDate(const QDate& date);
    QDate date() const { return m_date; }
    void focusCalendar();

private:
    AppContext& m_ctx;
    frmMain& m_main;
    QDate m_date;
};
