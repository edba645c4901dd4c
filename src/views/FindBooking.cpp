/*
 * Search builds one booking-and-customer query from whichever day criteria are valid, then reads
 * each match's boat with a separate query per booking. GeneralDate formats a moment for the
 * results list. A failure at any step empties the matches and returns false with the message, so
 * callers never see a partial list.
 */
#include "views/FindBooking.h"

#include "boats/BoatStore.h"
#include "context/ShownForms.h"
#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/StayWindow.h"

#include <QLocale>

namespace {
// The last moment a criterion counts: 11:59 PM, so a booking at 23:59:30 is not that day's.
const QTime kLastMinute(23, 59, 0);
} // namespace

bool FindBooking::Search(Database& db, const QDate& arriving, const QDate& departing, QList<Match>* matches,
                         QString* error) {
    matches->clear();
    // Neither date valid means no criterion: success with an empty list.
    if (!arriving.isValid() && !departing.isValid())
        return true;
    QString sql = QStringLiteral("SELECT booking.id, fromdate, todate, firstname, lastname "
                                 "FROM booking, customer "
                                 "WHERE booking.customerid = customer.id AND ") +
                  StayWindow::bookingsOnly(QStringLiteral("booking.id")) + QStringLiteral(" AND ");
    QVariantList values;
    if (arriving.isValid()) {
        sql += QStringLiteral("fromdate >= ? AND fromdate <= ?");
        values << SqlDateTime::dayStart(arriving) << SqlDateTime::toSql(arriving, kLastMinute);
    }
    // Only when both days are given are the two conditions joined; a single one follows the
    // trailing " AND " already in the statement.
    if (arriving.isValid() && departing.isValid())
        sql += QStringLiteral(" AND ");
    if (departing.isValid()) {
        sql += QStringLiteral("todate >= ? AND todate <= ?");
        values << SqlDateTime::dayStart(departing) << SqlDateTime::toSql(departing, kLastMinute);
    }
    sql += QStringLiteral(" ORDER BY fromdate");
    Query q = db.query(sql, values);
    while (q.next()) {
        Match m;
        m.id = q.value(0).toLongLong();
        m.arriving = SqlDateTime::fromSql(q.value(1));
        m.departing = SqlDateTime::fromSql(q.value(2));
        // The blank is added even when both names are empty.
        m.name = q.value(3).toString() + QLatin1Char(' ') + q.value(4).toString();
        matches->append(m);
    }
    if (!q.ok()) {
        if (error)
            *error = q.error();
        // Rows read before the failure are dropped, so nothing partial reaches the caller.
        matches->clear();
        return false;
    }
    // The boat of each booking found, read apart so that the search keeps its shape: the lines
    // are one day's arrivals or departures, a few at most.
    for (Match& m : *matches) {
        Query b = db.query(QStringLiteral("SELECT BoatID, FitOverride FROM booking WHERE id = ?"), {m.id});
        QString message;
        if (b.next()) {
            m.fitOverride = b.text(QStringLiteral("FitOverride"));
            const qint64 boatId = b.id(QStringLiteral("BoatID"));
            // A BoatID of 0 means no boat; hasBoat stays false then, and also when the load fails.
            m.hasBoat = boatId != 0 && BoatStore::load(db, boatId, &m.boat, &message);
        }
        // A booking row no longer found leaves hasBoat false and fitOverride empty without failing
        // the search.
        if (!b.ok())
            message = b.error();
        if (!message.isEmpty()) {
            if (error)
                *error = message;
            matches->clear();
            return false;
        }
    }
    return true;
}

QString FindBooking::GeneralDate(const QDateTime& moment) {
    if (!moment.isValid())
        return {};
    const QLocale locale;
    const QString date = locale.toString(moment.date(), ShownForms::shortDate());
    // A moment exactly at 00:00 shows the date alone.
    if (moment.time() == QTime(0, 0))
        return date;
    // The locale's long time form without the time zone.
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Every 't' goes, and trimming drops the blank it leaves: "h:mm:ss AP t" becomes "h:mm:ss AP".
    format.remove(QLatin1Char('t'));
    return date + QLatin1Char(' ') + locale.toString(moment.time(), format.trimmed());
}
