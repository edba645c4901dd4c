/*
 * Reads and writes stay moments as UTC wall-clock values, trying the strict stored form before
 * SqlDateTime's other readers, and writes through SqlDateTime with fractions of a second dropped.
 */
#include "booking/StayTime.h"

#include "data/SqlDateTime.h"

#include <QTimeZone>

namespace StayTime {

QDateTime read(const QVariant& value) {
    if (value.isNull())
        return {};
    const QString text = value.toString().trimmed();
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    if (date.isValid() && time.isValid() && text.size() == 19)
        return QDateTime(date, time, QTimeZone::utc());
    const QDateTime other = SqlDateTime::fromSql(value);
    // The fallback's date and time are stamped as UTC, keeping the wall-clock reading rather than
    // converting it.
    return other.isValid() ? QDateTime(other.date(), other.time(), QTimeZone::utc()) : QDateTime();
}

QString write(const QDate& date, const QTime& time) {
    // Rebuilding the time from hour, minute and second drops milliseconds, so 9:00:00.750 is
    // stored as 9:00:00.
    return SqlDateTime::toSql(QDateTime(date, QTime(time.hour(), time.minute(), time.second()), QTimeZone::utc()));
}

QString write(const QDateTime& value) {
    return write(value.date(), value.time());
}

} // namespace StayTime
