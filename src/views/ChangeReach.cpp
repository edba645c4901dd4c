/*
 * Answers two yes-or-no questions about a set of bookings with one small query each. marksFor
 * turns an id set into "?" placeholders while appending the ids to the bound values, and anyRow
 * runs the statement as a scalar and counts any returned row as yes. Each public function first
 * sets its out flag to false, so an empty id set answers no without touching the database.
 */
#include "views/ChangeReach.h"

#include "data/Database.h"
#include "data/SqlDateTime.h"

#include <QVariantList>

namespace ChangeReach {
namespace {
// "?, ?, ?" for the ids, which are appended to the values.
QString marksFor(const QSet<qint64>& ids, QVariantList* values) {
    QString marks;
    for (qint64 id : ids) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        values->append(id);
    }
    return marks;
}

bool anyRow(const Database& db, const QString& sql, const QVariantList& values, bool* any, QString* error) {
    QVariant value;
    if (!db.scalar(sql, values, &value, error))
        return false;
    *any = value.isValid();
    return true;
}
} // namespace

bool bookingsStayWithin(const Database& db, const QSet<qint64>& bookingIds, const QDate& firstDay, const QDate& lastDay,
                        bool* stays, QString* error) {
    *stays = false;
    if (bookingIds.isEmpty())
        return true;
    // The two dates go first because they bind the first two "?" (FromDate, then ToDate); the ids
    // follow. With ids {7, 9} the values become [lastDay's end, firstDay's start, 7, 9] and the
    // list reads "?, ?".
    QVariantList values{SqlDateTime::dayEnd(lastDay), SqlDateTime::dayStart(firstDay)};
    const QString marks = marksFor(bookingIds, &values);
    return anyRow(
        db,
        QStringLiteral("SELECT 1 FROM booking WHERE FromDate <= ? AND ToDate >= ? AND id IN (%1) LIMIT 1").arg(marks),
        values, stays, error);
}

bool bookingsOfCustomers(const Database& db, const QSet<qint64>& bookingIds, const QSet<qint64>& customerIds, bool* any,
                         QString* error) {
    *any = false;
    if (bookingIds.isEmpty() || customerIds.isEmpty())
        return true;
    QVariantList values;
    // Booking marks are built first so their values precede the customers', matching %1 before %2
    // in the statement.
    const QString bookings = marksFor(bookingIds, &values);
    const QString customers = marksFor(customerIds, &values);
    return anyRow(db,
                  QStringLiteral("SELECT 1 FROM booking WHERE id IN (%1) AND customerid IN (%2) LIMIT 1")
                      .arg(bookings, customers),
                  values, any, error);
}
} // namespace ChangeReach
