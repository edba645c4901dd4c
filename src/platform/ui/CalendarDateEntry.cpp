/*
 * The first plain digit typed on the calendar's day grid opens a hidden date edit across the
 * calendar's foot, seeded with the selected date, and replays that digit into it. Enter takes the
 * typed date, while Escape or moving focus away drops it. One filter object watches both the grid
 * and the edit. It is parented to the calendar, so it lives as long as the calendar does.
 * DateTyping handles separators and Tab inside the edit.
 */
#include "platform/ui/CalendarDateEntry.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/DateTyping.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>

CalendarDateEntry::CalendarDateEntry(QCalendarWidget* calendar, QWidget* dayGrid, const QString& displayFormat)
    : QObject(calendar), m_calendar(calendar), m_days(dayGrid), m_edit(new QDateEdit(calendar)) {
    // The calendar's own date editor is turned off, so a digit on the grid reaches this filter
    // instead.
    calendar->setDateEditEnabled(false);
    m_edit->setObjectName(QStringLiteral("dtTypedDate"));
    m_edit->setDisplayFormat(displayFormat);
    m_edit->hide();
    Accessibility::setName(m_edit, tr("Go to date"),
                           tr("Type the date as %1; Enter shows that day, Escape goes back.").arg(displayFormat));
    DateTyping::install(m_edit);
    m_days->installEventFilter(this);
    m_edit->installEventFilter(this);
}

void CalendarDateEntry::install(QCalendarWidget* calendar, QWidget* dayGrid, const QString& displayFormat) {
    // With either pointer null nothing is installed; otherwise the new object is owned by the
    // calendar through its QObject parent.
    if (calendar && dayGrid)
        new CalendarDateEntry(calendar, dayGrid, displayFormat);
}

bool CalendarDateEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift is allowed, so a digit that needs Shift on some keyboard layouts still counts.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // The digit is swallowed here, so the grid does not also act on it.
        if (watched == m_days && plain && key->text().size() == 1 && key->text().at(0).isDigit()) {
            open(key);
            return true;
        }
        if (watched == m_edit && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            close(true);
            return true;
        }
        if (watched == m_edit && key->key() == Qt::Key_Escape) {
            close(false);
            return true;
        }
    } else if (watched == m_edit && event->type() == QEvent::FocusOut) {
        // Hiding the edit in close sends it this FocusOut again; close's visibility check makes
        // that second call do nothing.
        close(false);
    }
    return QObject::eventFilter(watched, event);
}

void CalendarDateEntry::open(QKeyEvent* firstKey) {
    const int height = m_edit->sizeHint().height();
    // A full-width strip at the bottom: on a 250x200 calendar with a 24-pixel hint it lands at
    // (0,176,250,24).
    m_edit->setGeometry(0, m_calendar->height() - height, m_calendar->width(), height);
    m_edit->setDate(m_calendar->selectedDate());
    m_edit->show();
    m_edit->raise();
    m_edit->setFocus(Qt::OtherFocusReason);
    // The first part is selected so the replayed digit replaces it, rather than editing wherever
    // the cursor was left.
    m_edit->setCurrentSectionIndex(0);
    m_edit->setSelectedSection(m_edit->sectionAt(0));
    // The copy is sent to the edit, so DateTyping's filter sees it as a typed digit.
    QKeyEvent copy(QEvent::KeyPress, firstKey->key(), firstKey->modifiers(), firstKey->text());
    QCoreApplication::sendEvent(m_edit, &copy);
}

void CalendarDateEntry::close(bool takeDate) {
    if (!m_edit->isVisible())
        return;
    m_edit->hide();
    // An invalid date is dropped, and the calendar keeps its selection.
    if (takeDate && m_edit->date().isValid())
        m_calendar->setSelectedDate(m_edit->date());
    // Focus goes back to the grid so arrow keys keep moving the day.
    m_days->setFocus(Qt::OtherFocusReason);
}
