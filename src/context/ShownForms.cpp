/*
 * Builds the date and time patterns the windows show: the locale's short date widened to a
 * four-digit year, and a translatable time-of-day pattern.
 */
#include "context/ShownForms.h"

#include <QCoreApplication>
#include <QLocale>

namespace ShownForms {
QString shortDate() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A short format such as "M/d/yy" becomes "M/d/yyyy"; one already holding "yyyy" is skipped,
    // since replacing "yy" there would give eight y's.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString timeOfDay() {
    return QCoreApplication::translate("ShownForms", "h:mm AP", "a time of day on screen, as a QTime pattern");
}
} // namespace ShownForms
