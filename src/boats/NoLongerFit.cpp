#include "boats/NoLongerFit.h"

#include "data/Database.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {
std::optional<double> size(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

QString tr(const char* text) {
    return QCoreApplication::translate("NoLongerFit", text);
}

QString shown(const std::optional<double>& value, const QString& unit) {
    // The unit's short form is the program's own word for it in every language.
    const QString abbreviation = unit == QLatin1String("m") ? QCoreApplication::translate("RegionalSettings", "m")
                                                            : QCoreApplication::translate("RegionalSettings", "ft");
    return value ? QLocale().toString(*value, 'g', 10) + QLatin1Char(' ') + abbreviation
                 : QCoreApplication::translate("NoLongerFit", "unknown");
}
} // namespace

namespace NoLongerFit {
bool load(Database& db, const QDateTime& now, const FitLimits& limits, QList<Row>* rows, QString* error) {
    rows->clear();
    QList<BoatStore::MisfitBooking> bookings;
    if (!BoatStore::bookingsNoLongerFitting(db, now, &bookings, error))
        return false;
    // One read per row: the list is short, a handful after a change of measures.
    const QString sql = QStringLiteral("SELECT c.FirstName, c.LastName, c.BusinessName, t.LOA, t.Beam, t.Draft,"
                                       " s.length, s.width, s.Depth"
                                       " FROM booking AS b LEFT JOIN customer AS c ON c.ID = b.CustomerID,"
                                       " boat AS t, slip AS s WHERE b.id = ? AND t.id = ? AND s.id = ?");
    QList<Row> read;
    for (const BoatStore::MisfitBooking& booking : std::as_const(bookings)) {
        Query q = db.query(sql, {booking.bookingId, booking.boatId, booking.slipId});
        Row row;
        row.booking = booking;
        if (q.next()) {
            const QString person =
                QStringList{q.value(0).toString(), q.value(1).toString()}.join(QLatin1Char(' ')).trimmed();
            row.customer = person.isEmpty() ? q.value(2).toString() : person;
            row.boat = {size(q.value(3)), size(q.value(4)), size(q.value(5))};
            row.slip = {size(q.value(6)), size(q.value(7)), size(q.value(8))};
            row.misfits = FitRule::misfits(row.boat, row.slip, limits);
        }
        if (!q.ok()) {
            if (error)
                *error = q.error();
            return false;
        }
        read.append(row);
    }
    *rows = read;
    return true;
}

QString problem(const Row& row, const FitLimits& limits, const QString& unit) {
    QStringList lines;
    if (row.misfits & FitRule::TooLong)
        lines << tr("Too long: LOA %1, slip length %2 with %3 overhang")
                     .arg(shown(row.boat.loa, unit), shown(row.slip.length, unit), shown(limits.overhang, unit));
    if (row.misfits & FitRule::TooWide)
        lines << tr("Too wide: beam %1, slip width %2 less %3 side clearance")
                     .arg(shown(row.boat.beam, unit), shown(row.slip.width, unit), shown(limits.sideClearance, unit));
    if (row.misfits & FitRule::TooDeep)
        lines << tr("Too deep: draft %1, depth %2 less %3 keel clearance")
                     .arg(shown(row.boat.draft, unit), shown(row.slip.depth, unit), shown(limits.keelClearance, unit));
    // The book and this list disagree only when the measures changed between the two reads.
    if (lines.isEmpty())
        return tr("Does not fit");
    return lines.join(QStringLiteral("; "));
}
} // namespace NoLongerFit
