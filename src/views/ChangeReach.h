#pragma once

#include <QDate>
#include <QSet>
#include <QString>

class Database;

// The small reads by which a view tells whether another desk's change reaches what it shows,
// before it reads everything it shows again.
namespace ChangeReach {
// More ids than this and asking costs about as much as reading again: the caller just reads.
constexpr int kMostAsked = 500;

// Whether any of these bookings, as the book holds them now, stays on a day from firstDay to
// lastDay. A booking that is gone stays nowhere. False with the engine's message when the read
// failed.
bool bookingsStayWithin(const Database& db, const QSet<qint64>& bookingIds, const QDate& firstDay, const QDate& lastDay,
                        bool* stays, QString* error = nullptr);
// Whether any of these bookings belongs to one of these customers.
bool bookingsOfCustomers(const Database& db, const QSet<qint64>& bookingIds, const QSet<qint64>& customerIds, bool* any,
                         QString* error = nullptr);
} // namespace ChangeReach
