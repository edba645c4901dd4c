#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// Arrival and departure moments as wall-clock values. They are read and written without a time
// zone (as UTC), so that a time inside a daylight-saving gap or overlap is kept as typed instead
// of being moved by an hour on the way in or out.
namespace StayTime {
// A stored date-time ("yyyy-MM-dd HH:mm:ss", or the other forms SqlDateTime reads); invalid for
// NULL or unreadable text.
QDateTime read(const QVariant& value);
// The stored text of a date at a time of day.
QString write(const QDate& date, const QTime& time);
QString write(const QDateTime& value);
} // namespace StayTime
