#include "data/SqlDateTime.h"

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
    const QString text = value.toString();
    QDateTime result = QDateTime::fromString(text, kFormat);
    if (!result.isValid())
        result = QDateTime::fromString(text, Qt::ISODate);
    if (!result.isValid()) {
        const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (date.isValid())
            result = QDateTime(date, QTime(0, 0));
    }
    return result;
}
