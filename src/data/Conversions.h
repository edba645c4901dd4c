#pragma once

#include <QString>
#include <QVariant>

// The conversions every window uses to put values into statements and to read them back.

// Empty text for a NULL value, the value as text otherwise.
QString NullToEmpty(const QVariant& value);
// The leading number of the value's text, as text ("2 adults" gives "2", "abc" gives "0").
QString SafeNumberText(const QVariant& value);

// The number at the start of a text, after leading blanks (digits, an optional sign and one
// decimal point); 0 when there is none.
double LeadingNumber(const QString& text);
