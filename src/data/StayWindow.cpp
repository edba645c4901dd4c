/*
 * Builds the SQL pieces that decide which slip links count. touching takes the stay index's FROM,
 * WHERE and values and appends the counting rule from counts, whose NOT IN subquery comes from
 * notCounting. Busy leaves out expired holds, judged at the moment given; Bookings leaves out
 * every booking that is not booked and binds nothing. Values are appended in placeholder order, so
 * the index's values precede the rule's.
 */
#include "data/StayWindow.h"

#include "data/BookingHolds.h"
#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/StayIndex.h"

StayWindow::Links StayWindow::touching(const Database& db, const QString& link, const QString& from, const QString& to,
                                       Count count, std::optional<std::pair<qint64, qint64>> slips,
                                       const QDateTime& now) {
    const StayIndex::Touching found = slips ? StayIndex::touching(db, link, from, to, slips->first, slips->second)
                                            : StayIndex::touching(db, link, from, to);
    Links result{found.from, found.where, found.values};
    // Only the rule's condition and values are used; counts leaves its FROM empty.
    const Links rule = counts(link + QStringLiteral(".BookingID"), count, now);
    result.where += QStringLiteral(" AND ") + rule.where;
    result.values += rule.values;
    return result;
}

namespace {
// The booking ids whose links do not count, with the statement's values.
StayWindow::Ids notCounting(StayWindow::Count count, const QDateTime& now) {
    // The moment is the single value, as stored date-time text.
    if (count == StayWindow::Count::Busy)
        return {BookingHolds::expiredIds(), {SqlDateTime::toSql(now)}};
    return {BookingHolds::notBookedIds(), {}};
}
} // namespace

StayWindow::Links StayWindow::counts(const QString& bookingId, Count count, const QDateTime& now) {
    const Ids ids = notCounting(count, now);
    return {{}, QStringLiteral("%1 NOT IN (%2)").arg(bookingId, ids.sql), ids.values};
}

QString StayWindow::bookingsOnly(const QString& bookingId) {
    // Bookings binds no values, so the condition alone stands without them.
    return counts(bookingId, Count::Bookings).where;
}

QString StayWindow::bookingRow(const QString& booking) {
    // The rows a NOT IN (notBookedIds) keeps: State <> 'confirmed' is NULL on a row without a state.
    return QStringLiteral("(%1.State IS NULL OR %1.State = 'confirmed')").arg(booking);
}

StayWindow::Ids StayWindow::uncountedLinks(Count count, const QDateTime& now) {
    const Ids ids = notCounting(count, now);
    // The same booking ids, turned into the ids of their links.
    return {QStringLiteral("SELECT id FROM bookingslip WHERE BookingID IN (%1)").arg(ids.sql), ids.values};
}

QString StayWindow::heldFlag(const QString& bookingId) {
    return QStringLiteral("CASE WHEN %1 IN (SELECT id FROM booking WHERE State <> 'confirmed' AND State = 'held')"
                          " THEN 1 ELSE 0 END")
        .arg(bookingId);
}
