/*
 * Turns the bookings that the book reports as no longer fitting into rows for the operator. load
 * runs the C++ fit rule again on each booking's stored measures to find which lines break. problem
 * spells those lines out in the marina's unit and the user's locale. problem shows the limits it
 * is given, so it should get the same limits that load used, or the figures shown may not explain
 * the flags.
 */
#include "boats/NoLongerFit.h"

#include "context/MarinaSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {
// Fixes the translation context, so every text here is looked up under NoLongerFit.
QString tr(const char* text) {
    return QCoreApplication::translate("NoLongerFit", text);
}

QString shown(const std::optional<double>& value, const QString& unit) {
    // The unit's short form is the program's own word for it in every language.
    const QString abbreviation = MarinaSettings::unitAbbreviation(unit);
    // Shows up to ten significant digits in the user's locale, e.g. 12.5 becomes "12.5" plus the
    // unit's abbreviation. An empty value reads as the translated "unknown".
    return value ? QLocale().toString(*value, 'g', 10) + QLatin1Char(' ') + abbreviation
                 : QCoreApplication::translate("NoLongerFit", "unknown");
}
} // namespace

namespace NoLongerFit {
bool load(Database& db, const QDateTime& now, const FitLimits& limits, QList<Row>* rows, QString* error) {
    // Cleared first, so a failed read leaves no rows from an earlier call.
    rows->clear();
    QList<BoatStore::MisfitBooking> bookings;
    if (!BoatStore::bookingsNoLongerFitting(db, now, &bookings, error))
        return false;
    for (const BoatStore::MisfitBooking& booking : std::as_const(bookings))
        rows->append({booking, FitRule::misfits(booking.boat, booking.slip, limits)});
    return true;
}

QString problem(const Row& row, const FitLimits& limits, const QString& unit) {
    QStringList lines;
    if (row.misfits & FitRule::TooLong)
        lines << tr("Too long: LOA %1, slip length %2 with %3 overhang")
                     .arg(shown(row.booking.boat.loa, unit), shown(row.booking.slip.length, unit),
                          shown(limits.overhang, unit));
    if (row.misfits & FitRule::TooWide)
        lines << tr("Too wide: beam %1, slip width %2 less %3 side clearance")
                     .arg(shown(row.booking.boat.beam, unit), shown(row.booking.slip.width, unit),
                          shown(limits.sideClearance, unit));
    if (row.misfits & FitRule::TooDeep)
        lines << tr("Too deep: draft %1, depth %2 less %3 keel clearance")
                     .arg(shown(row.booking.boat.draft, unit), shown(row.booking.slip.depth, unit),
                          shown(limits.keelClearance, unit));
    // The book and this list disagree only when the measures changed between the two reads.
    if (lines.isEmpty())
        return tr("Does not fit");
    // Several broken lines join into one text, e.g. "Too long: …; Too deep: …".
    return lines.join(QStringLiteral("; "));
}
} // namespace NoLongerFit
