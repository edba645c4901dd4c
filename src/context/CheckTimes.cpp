/*
 * Reads stored check-in and check-out times in several forms and writes them back in one English
 * 12-hour form.
 */
#include "context/CheckTimes.h"

#include <QLocale>

namespace CheckTimes {

QTime parse(const QString& text) {
    const QString t = text.simplified();
    if (t.isEmpty())
        return {};
    // QTime::fromString reads AM/PM in English whatever the locale, in either case.
    for (const char* form : {"h:mm AP", "h:mm:ss AP", "h:mmAP", "h:mm:ssAP", "h AP", "hAP", "H:mm", "H:mm:ss"}) {
        const QTime time = QTime::fromString(t, QLatin1String(form));
        if (time.isValid())
            return time;
    }
    // The user's locale is tried, short form before long, only when none of the fixed patterns
    // matched.
    const QLocale locale;
    for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QTime time = locale.toTime(t, type);
        if (time.isValid())
            return time;
    }
    return {};
}

QString format(const QTime& time) {
    if (!time.isValid())
        return {};
    // The C locale keeps the marker English: 14:30:00 gives "2:30 PM".
    return QLocale::c().toString(time, time.second() == 0 ? QStringLiteral("h:mm AP") : QStringLiteral("h:mm:ss AP"));
}

} // namespace CheckTimes
