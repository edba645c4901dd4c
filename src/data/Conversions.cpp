/*
 * Helpers that read query values as text or numbers, taking a number from the start of free text
 * so that a value such as "2 adults" still gives 2.
 */
#include "data/Conversions.h"

QString NullToEmpty(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

double LeadingNumber(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    bool digits = false, point = false;
    // Trace of " -3.5kg": the blank is skipped, the start is at '-', digits and one point are
    // read, the loop stops at 'k', giving -3.5; "1.2.3" stops at the second point and gives 1.2.
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    return text.mid(start, i - start).toDouble();
}

QString SafeNumberText(const QVariant& value) {
    if (value.isNull())
        return QStringLiteral("0");
    const double number = LeadingNumber(value.toString());
    if (number == qint64(number))
        return QString::number(qint64(number));
    return QString::number(number, 'g', 15);
}
