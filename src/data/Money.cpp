/*
 * Converts between typed text and whole cents. parse first tries the current locale, then keeps
 * only digits, points and minus signs and reads the rest plainly. toText writes the sign, whole
 * units and two-digit cents.
 */
#include "data/Money.h"

#include <QLocale>
#include <QRegularExpression>

qint64 Money::parse(const QString& text, bool* ok) {
    QString t = text.trimmed();
    // The locale's own form first ("1.234,50" in a comma locale), then the plain form.
    bool parsed = false;
    double value = QLocale().toDouble(t, &parsed);
    if (!parsed) {
        // "$12.5" becomes "12.5", giving 1250 cents.
        t.remove(QRegularExpression(QStringLiteral("[^0-9.\\-]")));
        value = t.toDouble(&parsed);
    }
    if (ok)
        *ok = parsed;
    if (!parsed)
        return 0;
    return qRound64(value * 100.0);
}

QString Money::toText(qint64 cents) {
    const bool negative = cents < 0;
    const qint64 a = negative ? -cents : cents;
    // -5 gives "-0.05": a is 5, 5/100 is 0, and 5%100 is padded to "05".
    return QStringLiteral("%1%2.%3").arg(negative ? "-" : "").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}
