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
    const Links rule = counts(link + QStringLiteral(".BookingID"), count, now);
    result.where += QStringLiteral(" AND ") + rule.where;
    result.values += rule.values;
    return result;
}

StayWindow::Links StayWindow::counts(const QString& bookingId, Count count, const QDateTime& now) {
    if (count == Count::Busy)
        return {
            {}, QStringLiteral("%1 NOT IN (%2)").arg(bookingId, BookingHolds::expiredIds()), {SqlDateTime::toSql(now)}};
    return {{}, QStringLiteral("%1 NOT IN (%2)").arg(bookingId, BookingHolds::notBookedIds()), {}};
}

QString StayWindow::bookingsOnly(const QString& bookingId) {
    return counts(bookingId, Count::Bookings).where;
}

QString StayWindow::heldFlag(const QString& bookingId) {
    return QStringLiteral("CASE WHEN %1 IN (SELECT id FROM booking WHERE State <> 'confirmed' AND State = 'held')"
                          " THEN 1 ELSE 0 END")
        .arg(bookingId);
}
