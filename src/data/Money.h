#pragma once

#include <QString>

// Currency amounts are whole cents, in memory and in the database, so no amount is rounded.
class Money {
public:
    // Reads an amount typed or stored as text ("123", "10.00", "1,234.50", "$12.5").
    // ok is false when the text holds no amount; the result is then 0.
    static qint64 parse(const QString& text, bool* ok = nullptr);
    // Plain text with two decimals and a point: 12345 gives "123.45".
    static QString toText(qint64 cents);
};
