#pragma once

#include "context/ui/ViewPanel.h"

class AppContext;
class Calendar;

// The advanced calendar view (picCalendar): slips by day.
class AdvancedCalendarPanel : public ViewPanel {
    Q_OBJECT
public:
    AdvancedCalendarPanel(AppContext& context, QWidget* parent);

    // Hands the connection to the calendar control and shows today's first rows.
    void Setup();
    void Refresh();

    Calendar* MainCalendar() const { return m_calendar; }

signals:
    // A double click on a booked cell asks for that booking's summary.
    void summaryRequested(qint64 bookingId);

private:
    void MainCalendar_CalendarClick(qint64 bookingId);

    AppContext& m_ctx;
    Calendar* m_calendar = nullptr;
};
