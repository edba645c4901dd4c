#pragma once

#include <QString>
#include <QVariant>

// The conversions every window uses to put values into statements and to read them back.

// A date (or text that reads as one) as year-month-day without leading zeros ("2003-4-11");
// empty text for anything else. The time of day is dropped.
QString FormatSqlDate(const QVariant& value);
// The same date as month/day/year without leading zeros ("4/11/2003"); empty otherwise.
QString FormatSqlDateUS(const QVariant& value);
// Empty text for a NULL value, the value as text otherwise.
QString NullToEmpty(const QVariant& value);
// The leading number of the value's text, as text ("2 adults" gives "2", "abc" gives "0").
QString SafeNumberText(const QVariant& value);

// The number at the start of a text, after leading blanks (digits, an optional sign and one
// decimal point); 0 when there is none.
double LeadingNumber(const QString& text);
// A date from a date, a date-time or a text in one of the forms the program writes or shows.
QDate ReadDate(const QVariant& value);
