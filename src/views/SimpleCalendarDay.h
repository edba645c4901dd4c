#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Database;

// One line of the day's reservation list: a booking with the slips it holds, in the order the
// rows came back. bookingId is -1 on the placeholder line of a day without reservations.
struct SimpleCalendarLine {
    qint64 bookingId = -1;
    QString name;
    QString slips;
    QString arrival;
    QString departure;
};

// The reservations touching one day: every booking with slips and an existing customer that
// arrives no later than the day's last second and departs no earlier than its first.
class SimpleCalendarDay {
public:
    enum class Sort { Time, Name, Slip, None };
    // "Time", "Name" or "Slip" as the sort list shows them; any other text leaves the order open.
    static Sort sortFromText(const QString& text);

    // The list's lines for the day; false with the engine's message when the statement failed.
    static bool load(Database& db, const QDate& day, Sort sort, QList<SimpleCalendarLine>* lines,
                     QString* error = nullptr);

    // The statement for a day without the stay index, with its three bound values (lowest
    // arrival, day end, day start).
    static QString statement(Sort sort);

    // Texts of the list, exposed for the other views that show the same forms.
    static QString nameText(const QString& first, const QString& last);
    // "h:mm AMPM": hour without a leading zero, minutes, a blank and the locale's AM or PM text.
    static QString timeText(int hour, int minute);
    static QString placeholderText();

private:
    // A file without the stay index: the (FromDate, ToDate) index bounded by the longest stay.
    static bool loadPlain(Database& db, const QDate& day, Sort sort, QList<SimpleCalendarLine>* lines, QString* error);
};
