/*
 * Counts a stay's nights by calendar day and builds the translated question asked when that count
 * runs past the limit.
 */
#include "booking/StayLimit.h"

#include <QCoreApplication>

qint64 StayLimit::nights(const QDateTime& from, const QDateTime& to) {
    // Times of day play no part: 23:00 on one day to 01:00 the next counts as 1 night.
    return from.date().daysTo(to.date());
}

QString StayLimit::question(qint64 nights, int maxNights) {
    return QCoreApplication::translate("StayLimit",
                                       "This stay is %1 nights long, longer than the %2 nights a stay may last. "
                                       "Please check the Arrival and Departure dates.\n\nDo you want to keep a stay "
                                       "this long?")
        .arg(nights)
        .arg(maxNights);
}
