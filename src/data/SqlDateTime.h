#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// Date-times are stored as text "yyyy-MM-dd HH:mm:ss": it sorts and compares correctly as text.
// Every date-time that reaches the database is written by toSql.
//
// Stored date-times are wall-clock values of the marina: they are read without a time zone (as
// UTC), so that a time inside a daylight-saving gap or overlap (01:30 on the spring-forward
// night) is shown and kept as stored instead of being moved by an hour or read as nothing.
class SqlDateTime {
public:
    static QString toSql(const QDateTime& value);
    static QString toSql(const QDate& date, const QTime& time);
    // Start and end of a whole day: "yyyy-MM-dd 00:00:00" and "yyyy-MM-dd 23:59:59".
    static QString dayStart(const QDate& date);
    static QString dayEnd(const QDate& date);
    // Reads a stored value back as a wall-clock value; an invalid QDateTime for NULL or
    // unreadable text. Also reads ISO text and a bare date (midnight).
    static QDateTime fromSql(const QVariant& value);
};
