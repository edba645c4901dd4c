#pragma once

#include <QDate>
#include <QString>

// Date procedures the statistics and the graphs share.

// The number of days of the month that holds d (0 for an invalid date).
int DaysInMonth(const QDate& d);
// "Monday" 1 to "Sunday" 7, anything else 0. The names are English whatever the user's language.
int WeekdayNumber(const QString& name);
// 1 to 12 give "Jan" to "Dec"; any other number gives empty text.
QString MonthAbbreviation(int n);
