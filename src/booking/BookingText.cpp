/*
 * Builds the translated lines that describe a booking for confirmation: its stay, the contact, the
 * party, the boat's measures and the reason for a misfit. Dates and numbers are written through
 * the default QLocale, and dates and times use the forms ShownForms gives.
 */
#include "booking/BookingText.h"
#include "context/ShownForms.h"

#include <QCoreApplication>
#include <QLocale>

namespace BookingText {

QString confirmDates(const QDateTime& from, const QDateTime& to) {
    const QLocale locale;
    const QString date = ShownForms::shortDate();
    const QString time = ShownForms::timeOfDay();
    return QCoreApplication::translate("BookingText", "Booking from %1 %2 to %3 %4")
        .arg(locale.toString(from.date(), date), locale.toString(from.time(), time), locale.toString(to.date(), date),
             locale.toString(to.time(), time));
}

// Empty fields are not skipped, so a missing part keeps its separator. With no address2, for
// example, the text reads "street, , city".
QString confirmContact(const CustomerRecord& c) {
    return c.businessName + QLatin1Char(' ') + c.firstName + QLatin1Char(' ') + c.lastName + QLatin1Char('\n') +
           c.address1 + QStringLiteral(", ") + c.address2 + QStringLiteral(", ") + c.city + QStringLiteral(", ") +
           c.state + QLatin1Char(' ') + c.postCode + QStringLiteral(". ") + c.country + QLatin1Char('\n') +
           QCoreApplication::translate("BookingText", "ph: %1 %2").arg(c.phone, c.email);
}

QString confirmAdultsChildren(const QString& adults, const QString& children) {
    return QCoreApplication::translate("BookingText", "%1 Adults and %2 Children").arg(adults, children);
}

// A value is written with up to eight significant digits, so 12.5 becomes "12.5" and a missing
// value becomes an empty string.
QString size(const std::optional<double>& value) {
    return value ? QLocale().toString(*value, 'g', 8) : QString();
}

QString boatLine(const BoatRecord& boat, const QString& unit) {
    // An unknown measure is written as "?" so the three places keep their meaning. A boat of 12.5
    // by unknown by 1.8 in m reads "12.5 x ? x 1.8 m".
    const auto shown = [](const std::optional<double>& value) { return value ? size(value) : QStringLiteral("?"); };
    // An unnamed boat leaves out the name and its comma.
    if (boat.name.isEmpty())
        return QCoreApplication::translate("BookingText", "Boat: %1 x %2 x %3 %4")
            .arg(shown(boat.loa), shown(boat.beam), shown(boat.draft), unit);
    return QCoreApplication::translate("BookingText", "Boat: %1, %2 x %3 x %4 %5")
        .arg(boat.name, shown(boat.loa), shown(boat.beam), shown(boat.draft), unit);
}

QString fitReasonLine(const QString& reason) {
    // A blank or whitespace-only reason gives an empty string the caller can leave out. Any other
    // reason is shown as it was stored, untrimmed.
    return reason.trimmed().isEmpty()
               ? QString()
               : QCoreApplication::translate("BookingText", "Kept in a slip it does not fit: %1").arg(reason);
}
} // namespace BookingText
