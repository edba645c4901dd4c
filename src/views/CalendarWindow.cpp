#include "views/CalendarWindow.h"

#include "data/Database.h"
#include "data/SqlDateTime.h"

#include <QHash>
#include <QLocale>

#include <cmath>

namespace {
// Stored date-times begin with "yyyy-MM-dd"; only the day counts for a cell.
QDate dayOf(const QVariant& stored) {
    const QString text = stored.toString();
    QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        day = SqlDateTime::fromSql(stored).date();
    return day;
}

QString dateAndTime(const QDateTime& moment) {
    const QLocale locale;
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(moment.time(), QStringLiteral("h:mm AP"));
}
} // namespace

int CalendarWindow::SlipCount(const Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM slip")).toInt();
}

QList<CalendarWindow::Slip> CalendarWindow::ReadSlips(const Database& db, int first, int count) {
    QList<Slip> slips;
    if (count <= 0)
        return slips;
    Query q =
        db.query(QStringLiteral("SELECT id, name FROM slip ORDER BY id LIMIT ? OFFSET ?"), {count, qMax(0, first)});
    while (q.next())
        slips.append({q.value(0).toLongLong(), q.value(1).toString()});
    return slips;
}

double CalendarWindow::LongestStay(const Database& db) {
    // The same expression as the booking_staylength index, so this is one step down the index.
    const QVariant longest =
        db.scalar(QStringLiteral("SELECT max(julianday(ToDate) - julianday(FromDate)) FROM booking"));
    return longest.isNull() ? 0.0 : qMax(0.0, longest.toDouble());
}

QVector<qint64> CalendarWindow::BookedCells(const Database& db, const QDate& firstDay, int days,
                                            const QList<qint64>& slipIds, QString* error) {
    const int columns = int(slipIds.size());
    QVector<qint64> cells(qMax(0, days) * columns, 0);
    if (days <= 0 || columns == 0 || !firstDay.isValid())
        return cells;

    QHash<qint64, int> columnOfSlip;
    columnOfSlip.reserve(columns);
    for (int c = 0; c < columns; ++c)
        columnOfSlip.insert(slipIds.at(c), c);

    // Every stay that touches the days from S to E (S and E as the calendar always asked for
    // them: the first day and the day after the grid's last row), on the slips on screen.
    // The lower bound on FromDate changes no result: no stay arriving earlier is long enough to
    // reach S. It keeps a scan driven by the (FromDate, ToDate) index short, whichever way round
    // the engine chooses to join.
    const QDate lowerDay = firstDay.addDays(-(qint64(std::ceil(LongestStay(db))) + 1));
    const QString start = SqlDateTime::dayStart(firstDay);
    const QString end = SqlDateTime::dayStart(firstDay.addDays(days + 1));
    QString marks;
    QVariantList values;
    values.reserve(columns + 3);
    for (int c = 0; c < columns; ++c) {
        marks += c == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        values << slipIds.at(c);
    }
    values << SqlDateTime::dayStart(lowerDay) << end << start;
    const QString sql = QStringLiteral("SELECT b.id, b.FromDate, b.ToDate, ba.SlipID "
                                       "FROM booking AS b JOIN bookingslip AS ba ON ba.BookingID = b.id "
                                       "WHERE ba.SlipID IN (%1) AND b.FromDate >= ? AND b.FromDate <= ? "
                                       "AND b.ToDate >= ? "
                                       "ORDER BY b.FromDate, b.ToDate, b.id")
                            .arg(marks);
    Query q = db.query(sql, values);
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return cells;
    }
    while (q.next()) {
        const auto column = columnOfSlip.constFind(q.value(3).toLongLong());
        if (column == columnOfSlip.constEnd())
            continue;
        const QDate arrival = dayOf(q.value(1));
        const QDate departure = dayOf(q.value(2));
        if (!arrival.isValid() || !departure.isValid())
            continue;
        const qint64 id = q.value(0).toLongLong();
        const qint64 firstRow = qMax<qint64>(0, firstDay.daysTo(arrival));
        const qint64 endRow = qMin<qint64>(days, firstDay.daysTo(departure));
        for (qint64 r = firstRow; r < endRow; ++r)
            cells[r * columns + *column] = id;
    }
    return cells;
}

QString CalendarWindow::BookingTip(const Database& db, qint64 bookingId) {
    Query q = db.query(QStringLiteral("SELECT b.FromDate, b.ToDate, c.FirstName, c.LastName, c.BusinessName "
                                      "FROM booking AS b LEFT JOIN customer AS c ON c.ID = b.customerid "
                                      "WHERE b.id = ?"),
                       {bookingId});
    if (!q.next())
        return {};
    QString who = (q.value(2).toString() + QLatin1Char(' ') + q.value(3).toString()).trimmed();
    if (who.isEmpty())
        who = q.value(4).toString().trimmed();
    if (who.isEmpty())
        who = QStringLiteral("No customer");
    const QDateTime from = SqlDateTime::fromSql(q.value(0));
    const QDateTime to = SqlDateTime::fromSql(q.value(1));
    const qint64 nights = from.date().daysTo(to.date());
    return who + QLatin1Char('\n') + dateAndTime(from) + QStringLiteral(" to ") + dateAndTime(to) +
           QStringLiteral(" (%1 %2)").arg(nights).arg(nights == 1 ? QStringLiteral("night") : QStringLiteral("nights"));
}
