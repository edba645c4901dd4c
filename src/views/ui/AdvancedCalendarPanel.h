#pragma once

#include "context/ui/ViewPanel.h"

class AppContext;
class Calendar;
class frmMain;

// The advanced calendar view (picCalendar): slips by day.
class AdvancedCalendarPanel : public ViewPanel {
    Q_OBJECT
public:
    AdvancedCalendarPanel(AppContext& context, frmMain& main, QWidget* parent);

    // Hands the connection to the calendar control and shows today's first rows.
    void Setup();
    void Refresh();

    Calendar* MainCalendar() const { return m_calendar; }

private:
    // A double click on a booked cell opens that booking's summary, which acts on the choice made there.
    void MainCalendar_CalendarClick(qint64 bookingId);

    AppContext& m_ctx;
    frmMain& m_main;
    Calendar* m_calendar = nullptr;
};
