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

    void reload() override;
    void releaseDatabase() override;

signals:
    // A double click on a booked cell asks for that booking's summary.
    void summaryRequested(qint64 bookingId);

protected:
    // In front (it reads afresh whenever it opens): reads again when a booking on screen, or the
    // customer of one (the cells' tips name them), changed, when a changed booking now stays on
    // the days shown, or when a slip changed.
    bool refreshFor(const BookChanges& changes) override;

private:
    bool changesReachCells(const BookChanges& changes) const;
    void MainCalendar_CalendarClick(qint64 bookingId);

    AppContext& m_ctx;
    Calendar* m_calendar = nullptr;
};
