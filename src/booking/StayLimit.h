#pragma once

#include <QDateTime>
#include <QString>

// The longest stay the booking wizard takes without asking: a typing slip in a year (2052 for
// 2025) would otherwise store a booking decades long, which holds its slips all that time.
class StayLimit {
public:
    // Nights from the arrival day to the departure day.
    static qint64 nights(const QDateTime& from, const QDateTime& to);
    // The question asked when a stay runs longer than the limit.
    static QString question(qint64 nights, int maxNights);
};
