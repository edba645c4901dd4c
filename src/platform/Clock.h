#pragma once

#include <QDate>
#include <QDateTime>

// Today and now for the whole program. Tests fix the moment so that calendars and
// "future booking" rules give the same answer on any day.
class Clock {
public:
    static QDate today();
    static QDateTime now();

    // Test hook: from now on the clock stands at this moment (an invalid value releases it).
    static void setNow(const QDateTime& fixed);
    static void reset();
};
