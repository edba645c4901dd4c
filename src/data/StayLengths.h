#pragma once

#include <QDateTime>
#include <QString>

class Database;

// How long the stays in the booking table run, read from the stay-length index. No stay is longer
// than the longest one, so a stay that still reaches a moment arrived at most that long before
// it: a lower bound on FromDate that turns the range reads of the calendars and of the free-slip
// list into short index ranges without changing what they find.
struct StayLengths {
    // Reads the longest and shortest stay. When a booking's dates cannot be read as dates the
    // lengths say nothing about it, so the result is not trusted and gives no bounds.
    static StayLengths read(const Database& db, QString* error = nullptr);

    bool trusted = false;
    bool any = false;        // at least one booking with readable dates
    double longestDays = 0;  // 0 without bookings
    double shortestDays = 0; // negative when some stay runs backwards

    // The earliest FromDate of a stay that reaches `moment` (moment less the longest stay, with a
    // second of margin); empty text, which every stored date passes, when not trusted.
    QString earliestArrivalReaching(const QDateTime& moment) const;
    // The latest FromDate of a stay that reaches back to `moment` (only later than `moment` when
    // some stay runs backwards); empty when not trusted, and the bound must then be left out.
    QString latestArrivalReaching(const QDateTime& moment) const;
};
