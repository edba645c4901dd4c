#include "booking/BookingText.h"

#include <QLocale>

namespace BookingText {

QString shortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString confirmDates(const QDateTime& from, const QDateTime& to) {
    const QLocale locale;
    const QString date = shortDateFormat();
    const QString time = QStringLiteral("h:mm AP");
    return QStringLiteral("Booking from ") + locale.toString(from.date(), date) + QLatin1Char(' ') +
           locale.toString(from.time(), time) + QStringLiteral(" to ") + locale.toString(to.date(), date) +
           QLatin1Char(' ') + locale.toString(to.time(), time);
}

QString confirmContact(const CustomerRecord& c) {
    return c.businessName + QLatin1Char(' ') + c.firstName + QLatin1Char(' ') + c.lastName + QLatin1Char('\n') +
           c.address1 + QStringLiteral(", ") + c.address2 + QStringLiteral(", ") + c.city + QStringLiteral(", ") +
           c.state + QLatin1Char(' ') + c.postCode + QStringLiteral(". ") + c.country + QLatin1Char('\n') +
           QStringLiteral("ph: ") + c.phone + QLatin1Char(' ') + c.email;
}

QString confirmAdultsChildren(const QString& adults, const QString& children) {
    return adults + QStringLiteral(" Adults and ") + children + QStringLiteral(" Children");
}

} // namespace BookingText
