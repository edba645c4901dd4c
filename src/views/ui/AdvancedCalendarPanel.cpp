#include "views/ui/AdvancedCalendarPanel.h"

#include "context/AppContext.h"
#include "views/ui/Calendar.h"

#include <QVBoxLayout>

AdvancedCalendarPanel::AdvancedCalendarPanel(AppContext& context, QWidget* parent)
    : ViewPanel(QStringLiteral("picCalendar"), QStringLiteral("Advanced Calendar"), QStringLiteral("Label1_16"),
                parent),
      m_ctx(context) {
    m_calendar = new Calendar(this);
    m_calendar->setObjectName(QStringLiteral("MainCalendar"));
    contentLayout()->addWidget(m_calendar, 1);
    connect(m_calendar, &Calendar::CalendarClick, this, &AdvancedCalendarPanel::MainCalendar_CalendarClick);
}

void AdvancedCalendarPanel::Setup() {
    m_calendar->objConn = m_ctx.hasDatabase() ? &m_ctx.db() : nullptr;
    m_calendar->Setup();
}

void AdvancedCalendarPanel::Refresh() {
    m_calendar->Refresh();
}

void AdvancedCalendarPanel::MainCalendar_CalendarClick(qint64 bookingId) {
    // A free cell gives 0: the summary then finds no booking and offers nothing to edit or cancel.
    emit summaryRequested(bookingId);
}
