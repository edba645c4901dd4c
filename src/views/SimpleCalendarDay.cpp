#include "views/SimpleCalendarDay.h"

#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/StayLengths.h"

#include <QLocale>

namespace {

// The stored form "yyyy-MM-dd HH:mm:ss" read without a date-time parser: the list may hold a
// thousand lines and parsing every end of every stay would cost more than the query.
bool isStoredForm(const QString& text) {
    return text.size() == 19 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-') &&
           text.at(10) == QLatin1Char(' ') && text.at(13) == QLatin1Char(':');
}

// The time text when the moment falls on the day, else "n/a".
QString timeOnDay(const QString& stored, const QString& dayText, const QDate& day) {
    if (isStoredForm(stored)) {
        if (!stored.startsWith(dayText))
            return QStringLiteral("n/a");
        return SimpleCalendarDay::timeText(QStringView(stored).mid(11, 2).toInt(),
                                           QStringView(stored).mid(14, 2).toInt());
    }
    const QDateTime moment = SqlDateTime::fromSql(stored);
    if (!moment.isValid() || moment.date() != day)
        return QStringLiteral("n/a");
    return SimpleCalendarDay::timeText(moment.time().hour(), moment.time().minute());
}

QString orderClause(SimpleCalendarDay::Sort sort) {
    // Each order ends with the booking and the slip so that the rows of one booking stay
    // together where the chosen columns tie (two stays with the same times, two customers of
    // the same name): the list joins consecutive rows of a booking into one line.
    switch (sort) {
    case SimpleCalendarDay::Sort::Time:
        return QStringLiteral(" ORDER BY b.FromDate, b.ToDate, b.id, slip.name");
    case SimpleCalendarDay::Sort::Name:
        return QStringLiteral(" ORDER BY c.FirstName COLLATE unicode_nocase, c.LastName COLLATE unicode_nocase, b.FromDate, b.id, "
                              "slip.name");
    case SimpleCalendarDay::Sort::Slip:
        return QStringLiteral(" ORDER BY slip.name, b.FromDate, b.id");
    case SimpleCalendarDay::Sort::None:
        break;
    }
    return QStringLiteral(" ORDER BY b.id, slip.name");
}

} // namespace

SimpleCalendarDay::Sort SimpleCalendarDay::sortFromText(const QString& text) {
    if (text == QLatin1String("Time"))
        return Sort::Time;
    if (text == QLatin1String("Name"))
        return Sort::Name;
    if (text == QLatin1String("Slip"))
        return Sort::Slip;
    return Sort::None;
}

QString SimpleCalendarDay::nameText(const QString& first, const QString& last) {
    const QString text = first + QLatin1Char(' ') + last;
    return text == QLatin1String(" ") ? QStringLiteral("No name entered") : text;
}

QString SimpleCalendarDay::timeText(int hour, int minute) {
    const QLocale locale;
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(hour12) + QLatin1Char(':') + QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')) +
           QLatin1Char(' ') + (hour < 12 ? locale.amText() : locale.pmText());
}

QString SimpleCalendarDay::statement(Sort sort) {
    // A booking touches the day when it arrives by the day's last second and departs no earlier
    // than its first. No stay is longer than the longest one, so a booking that departs on or
    // after the day arrived at most that long before it: this lower bound on the arrival keeps
    // the scan of the (FromDate, ToDate) index to a few weeks instead of all earlier bookings.
    // CROSS JOIN keeps that index in the lead whatever the planner's statistics say.
    return QStringLiteral("SELECT b.id AS bID, slip.name, c.FirstName, c.LastName, b.FromDate, b.ToDate "
                          "FROM booking AS b CROSS JOIN bookingslip AS bs CROSS JOIN slip CROSS JOIN customer AS c "
                          "WHERE b.FromDate >= ? AND b.FromDate <= ? AND b.ToDate >= ? "
                          "AND bs.BookingID = b.id AND bs.SlipID = slip.id AND b.customerid = c.ID "
                          "GROUP BY b.id, slip.name, c.FirstName, c.LastName, b.FromDate, b.ToDate") +
           orderClause(sort);
}

bool SimpleCalendarDay::load(Database& db, const QDate& day, Sort sort, QList<SimpleCalendarLine>* lines,
                             QString* error) {
    lines->clear();
    QString failure;
    const StayLengths lengths = StayLengths::read(db, &failure);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return false;
    }
    const QString lowest = lengths.earliestArrivalReaching(QDateTime(day, QTime(0, 0, 0)));
    Query q = db.query(statement(sort), {lowest, SqlDateTime::dayEnd(day), SqlDateTime::dayStart(day)});
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }

    const QString dayText = day.toString(QStringLiteral("yyyy-MM-dd"));
    bool more = q.next();
    while (more) {
        SimpleCalendarLine line;
        line.bookingId = q.value(0).toLongLong();
        line.name = nameText(q.value(2).toString(), q.value(3).toString());
        line.arrival = timeOnDay(q.value(4).toString(), dayText, day);
        line.departure = timeOnDay(q.value(5).toString(), dayText, day);
        // The consecutive rows of this booking make one line with their slips joined.
        line.slips = q.value(1).toString();
        while ((more = q.next()) && q.value(0).toLongLong() == line.bookingId)
            line.slips += QStringLiteral(", ") + q.value(1).toString();
        lines->append(std::move(line));
    }
    if (lines->isEmpty()) {
        SimpleCalendarLine placeholder;
        placeholder.name = placeholderText();
        lines->append(placeholder);
    }
    return true;
}
