/*
 * Puts the Calendar control in a view panel and hands it the application's database, or null when
 * there is none. Reload restarts the control and reads it, and a double-clicked or entered cell
 * becomes a request for that booking's summary. refreshFor decides from a set of book changes
 * whether the cells on screen could differ. It tests cheap facts first: all bookings or slips
 * changed, booking ids already in the cells, the number of ids. It asks the database only when
 * those cannot tell.
 */
#include "views/ui/AdvancedCalendarPanel.h"

#include "context/AppContext.h"
#include "views/ChangeReach.h"
#include "views/ui/Calendar.h"

#include <QVBoxLayout>

AdvancedCalendarPanel::AdvancedCalendarPanel(AppContext& context, QWidget* parent)
    : ViewPanel(QStringLiteral("picCalendar"), tr("Advanced Calendar"), QStringLiteral("Label1_16"), parent),
      m_ctx(context) {
    m_calendar = new Calendar(this);
    m_calendar->setObjectName(QStringLiteral("MainCalendar"));
    contentLayout()->addWidget(m_calendar, 1);
    connect(m_calendar, &Calendar::CalendarClick, this, &AdvancedCalendarPanel::MainCalendar_CalendarClick);
}

void AdvancedCalendarPanel::Setup() {
    // Without a database the control gets null, and its reads then return false at once.
    m_calendar->setConnection(m_ctx.hasDatabase() ? &m_ctx.db() : nullptr);
    m_calendar->Setup();
}

void AdvancedCalendarPanel::Refresh() {
    m_calendar->Refresh();
}

void AdvancedCalendarPanel::reload() {
    // Setup puts the first day back to today and the slip scroll back to its start, so Refresh
    // then reads today's first rows.
    Setup();
    Refresh();
}

void AdvancedCalendarPanel::releaseDatabase() {
    m_calendar->setConnection(nullptr);
}

bool AdvancedCalendarPanel::refreshFor(const BookChanges& changes) {
    if (isHidden() || !m_ctx.hasDatabase() || !changesReachCells(changes))
        return false;
    Refresh();
    return true;
}

bool AdvancedCalendarPanel::changesReachCells(const BookChanges& changes) const {
    // A change to every booking, or any slip change, can alter any cell, so these answer yes
    // without looking further.
    if (changes.allBookings() || changes.touches(QStringLiteral("slip")))
        return true;
    QSet<qint64> shown;
    // Columns and rows are counted from 1 here, and row 0 is the heading, so rows 1 to rows()-1
    // are the days; a free cell gives 0 and is skipped.
    for (int column = 1; column <= m_calendar->VisibleSlipCols(); ++column)
        for (int row = 1; row < m_calendar->rows(); ++row)
            if (const qint64 booking = m_calendar->CellBookingIds(column, row))
                shown.insert(booking);
    const QSet<qint64> bookings = changes.bookingIds();
    const QSet<qint64> customers = changes.ids(QStringLiteral("customer"));
    // A customer change of unknown rows can alter the tip of any shown booking, so it counts only
    // when some cell is booked.
    if (bookings.intersects(shown) || (!shown.isEmpty() && changes.wholeTable(QStringLiteral("customer"))))
        return true;
    // More ids than ChangeReach::kMostAsked are too many for one question, so the panel reads
    // again instead.
    if (bookings.size() + customers.size() + shown.size() > ChangeReach::kMostAsked)
        return true;
    // A failed read cannot tell: the calendar read again shows the cells or says why not.
    bool reaches = false;
    const QDate first = m_calendar->firstDay();
    // The days on screen run from the first day to rows()-2 days later: with 8 rows, that is one
    // heading and 7 days, first through first+6.
    if (!bookings.isEmpty() && first.isValid() &&
        (!ChangeReach::bookingsStayWithin(m_ctx.db(), bookings, first, first.addDays(qMax(0, m_calendar->rows() - 2)),
                                          &reaches) ||
         reaches))
        return true;
    // Last, a changed customer reaches the cells only when one of the shown bookings is theirs; a
    // failed query counts as reaching.
    return !customers.isEmpty() &&
           (!ChangeReach::bookingsOfCustomers(m_ctx.db(), shown, customers, &reaches) || reaches);
}

void AdvancedCalendarPanel::MainCalendar_CalendarClick(qint64 bookingId) {
    // A free cell gives 0: the summary then finds no booking and offers nothing to edit or cancel.
    emit summaryRequested(bookingId);
}
