#pragma once

#include "boats/BoatRecord.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class Database;

// Finding bookings by the day they arrive, the day they leave, or both.
class FindBooking {
public:
    struct Match {
        qint64 id = 0;
        QDateTime arriving;
        QDateTime departing;
        QString name;         // first name, a blank, last name
        bool hasBoat = false; // bookings made before boats name none
        BoatRecord boat;
        QString fitOverride; // the reason the boat is kept in a slip it does not fit
    };

    // The bookings arriving on `arriving` and leaving on `departing`, each between 12:00 AM and
    // 11:59 PM of that day; an invalid date sets no condition. Only bookings whose customer
    // exists are found, in order of arrival. No criterion at all finds nothing. False with the
    // engine's message when the read failed.
    static bool Search(Database& db, const QDate& arriving, const QDate& departing, QList<Match>* matches,
                       QString* error = nullptr);

    // A date and time as the results list shows it: the short date with a four-digit year and the
    // time with seconds, the date alone at midnight.
    static QString GeneralDate(const QDateTime& moment);
};
