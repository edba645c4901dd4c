#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Database;

// The bookings arriving on each day of a range, read in one grouped pass over the arrival index.
struct DayArrivals {
    QDate day;
    // What a day's count "arrivals from 00:00 to 23:59" finds: the whole-minute bound leaves out
    // the last 59 seconds of the day.
    qint64 counted = 0;
    qint64 all = 0; // every arrival on the day
};

class ArrivalCounts {
public:
    // One entry for every day from first to last, in order, zero where nothing arrives.
    static bool read(const Database& db, const QDate& first, const QDate& last, QList<DayArrivals>* days,
                     QString* error = nullptr);

    // The minute-resolution end of a day that the counts use ("yyyy-MM-dd 23:59:00").
    static QString lastMinute(const QDate& day);
};
