#pragma once

#include "platform/Clock.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <optional>
#include <utility>

class Database;

// Which stays touch a window of moments (and slips): the one answer every view, the free-slip list
// and the exports build on. The links are found by the stay index (StayIndex::touching); which of
// them count is said here and nowhere else:
// - a hold that has not expired holds its slips: it counts as busy wherever free slips are asked;
// - an expired hold holds nothing: every read counts its slips free before it is removed;
// - a hold is never shown as a booking: the lists, exports and reports of bookings leave it out.
// The holds are few and indexed, so they are left out by id (NOT IN a small subquery) rather than
// by joining every link to its booking.
class StayWindow {
public:
    enum class Count {
        Busy,     // the links that hold their slip now: bookings and live holds
        Bookings, // the links of bookings alone
    };
    struct Links {
        QString from;  // tables for FROM (empty for a condition alone)
        QString where; // condition for WHERE
        QVariantList values;
    };

    // The links (under the alias given) whose stay touches from..to (stored date-time texts) that
    // count. On a file the search also keeps to the slip ids lowest..highest when given. A filter:
    // the reads keep their exact conditions on the dates.
    static Links touching(const Database& db, const QString& link, const QString& from, const QString& to, Count count,
                          std::optional<std::pair<qint64, qint64>> slips = std::nullopt,
                          const QDateTime& now = Clock::now());
    // The same rule on a booking id expression, for reads that find their rows another way.
    static Links counts(const QString& bookingId, Count count, const QDateTime& now = Clock::now());
    // The condition that the booking id names a booking (no hold), which binds no value.
    static QString bookingsOnly(const QString& bookingId);
    // The same on the booking's row (under the alias given), for reads that join it anyway: a test
    // of the row's own state instead of a look-up in the list of holds.
    static QString bookingRow(const QString& booking);
    // The ids of the links that do not count, with the statement's values: few, and found by the
    // index of the holds, for reads that find the links without their bookings.
    struct Ids {
        QString sql;
        QVariantList values;
    };
    static Ids uncountedLinks(Count count, const QDateTime& now = Clock::now());
    // An expression that is 1 when the booking id names a hold, else 0.
    static QString heldFlag(const QString& bookingId);
};
