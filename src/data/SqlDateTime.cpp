#include "data/SqlDateTime.h"

#include <QTimeZone>

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

QString SqlDateTime::toSql(const QDateTime& value) {
    return value.toString(kFormat);
}

// Built from the parts, not through a local QDateTime: a time inside a daylight-saving gap would be moved.
QString SqlDateTime::toSql(const QDate& date, const QTime& time) {
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
}

QString SqlDateTime::dayStart(const QDate& date) {
    return toSql(date, QTime(0, 0, 0));
}

QString SqlDateTime::dayEnd(const QDate& date) {
    return toSql(date, QTime(23, 59, 59));
}

QDateTime SqlDateTime::fromSql(const QVariant& value) {
    if (value.isNull())
        return {};
    const QString text = value.toString().trimmed();
    // Read as parts, never through the local zone, where a gap time would be invalid.
    QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    QTime time(0, 0);
    if (text.size() > 10) {
        time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
        if (!time.isValid()) {
            const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
            if (!iso.isValid())
                return {};
            date = iso.date();
            time = iso.time();
        }
    }
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, QTimeZone::utc());
}
