#pragma once

#include <QObject>

class QCalendarWidget;
class QDateEdit;
class QKeyEvent;

// Typing a date on a month calendar: the first digit opens a date line across the calendar's foot,
// in the program's short-date form, taking the digit as its first; Enter chooses the day typed,
// Escape leaves the calendar as it was. The toolkit's own typing on a calendar takes the short
// year form only and misreads dates typed with their separators.
class CalendarDateEntry : public QObject {
    Q_OBJECT
public:
    // Works on the calendar for as long as it lives; `dayGrid` is the calendar's grid of days.
    static void install(QCalendarWidget* calendar, QWidget* dayGrid, const QString& displayFormat);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CalendarDateEntry(QCalendarWidget* calendar, QWidget* dayGrid, const QString& displayFormat);
    void open(QKeyEvent* firstKey);
    void close(bool takeDate);

    QCalendarWidget* m_calendar;
    QWidget* m_days;
    QDateEdit* m_edit;
};
