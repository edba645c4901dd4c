#include "booking/SlipAvailability.h"

#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/StayIndex.h"
#include "data/StayLengths.h"
#include "data/StayWindow.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <vector>

namespace {

// The blocking rule on booking's columns, with six places for F, F, T, T, F, T.
const QString kBlocks = QStringLiteral("((? >= booking.FromDate AND ? <= booking.ToDate) OR "
                                       "(? >= booking.FromDate AND ? <= booking.ToDate) OR "
                                       "(booking.FromDate >= ? AND booking.ToDate <= ?))");

QVariantList blockValues(const QString& from, const QString& to) {
    return {from, from, to, to, from, to};
}

// The zero date of the old date type: what a missing stay reads as.
QString zeroDate() {
    return SqlDateTime::toSql(QDate(1899, 12, 30), QTime(0, 0));
}

} // namespace

bool SlipAvailability::IsSlipAvailable(Database& db, qint64 bookingId, qint64 slipId, const QDateTime& from,
                                       const QDateTime& to, QString* error) {
    QVariantList values{bookingId, slipId};
    values += blockValues(SqlDateTime::toSql(from), SqlDateTime::toSql(to));
    const StayWindow::Links busy = StayWindow::counts(QStringLiteral("booking.id"), StayWindow::Count::Busy);
    values += busy.values;
    Query q = db.query(QStringLiteral("SELECT booking.id FROM booking, bookingslip"
                                      " WHERE booking.id <> ? AND bookingslip.SlipID = ?"
                                      " AND bookingslip.BookingID = booking.id AND ") +
                           kBlocks + QStringLiteral(" AND ") + busy.where + QStringLiteral(" LIMIT 1"),
                       values);
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    if (q.next())
        return false;
    // A read that stopped on a failure found nothing, which is not "free".
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    return true;
}

SlipAvailability::Statement SlipAvailability::busySlipsStatement(Database& db, qint64 bookingId, const QString& from,
                                                                 const QString& to) {
    Statement s;
    if (StayIndex::present(db)) {
        // The links whose stay box meets from..to, whatever the longest stay; the blocking rule
        // then decides on the booking's own dates. Every link the rule blocks lies in the box:
        // its stay meets from..to.
        const StayWindow::Links links =
            StayWindow::touching(db, QStringLiteral("bookingslip"), from, to, StayWindow::Count::Busy);
        s.sql = QStringLiteral("SELECT bookingslip.SlipID FROM %1 CROSS JOIN booking WHERE %2"
                               " AND booking.id = bookingslip.BookingID AND booking.id <> ? AND ")
                    .arg(links.from, links.where);
        s.values = links.values;
        s.values << bookingId;
        s.sql += kBlocks;
        s.values += blockValues(from, to);
        return s;
    }
    const StayWindow::Links busy = StayWindow::counts(QStringLiteral("booking.id"), StayWindow::Count::Busy);
    s.sql = QStringLiteral("SELECT DISTINCT bookingslip.SlipID FROM booking, bookingslip"
                           " WHERE booking.id <> ? AND bookingslip.BookingID = booking.id AND %1 AND ")
                .arg(busy.where);
    s.values << bookingId;
    s.values += busy.values;
    // A stay that touches from..to arrived between the earliest arrival reaching the first moment
    // and the latest reaching back to the last (see StayLengths); bounding the arrival turns a scan
    // of half the table into a short index range without changing the result.
    const QDateTime f = SqlDateTime::fromSql(from);
    const QDateTime t = SqlDateTime::fromSql(to);
    const StayLengths lengths = StayLengths::read(db);
    if (lengths.trusted && f.isValid() && t.isValid()) {
        s.sql += QStringLiteral("booking.FromDate >= ? AND booking.FromDate <= ? AND ");
        s.values << lengths.earliestArrivalReaching(std::min(f, t)) << lengths.latestArrivalReaching(std::max(f, t));
    }
    s.sql += kBlocks;
    s.values += blockValues(from, to);
    return s;
}

bool SlipAvailability::busySlips(Database& db, qint64 bookingId, const QString& from, const QString& to,
                                 QSet<qint64>* busy, QString* error) {
    const Statement s = busySlipsStatement(db, bookingId, from, to);
    return db.forEachRow(
        s.sql, s.values, [busy](const RowView& row) { busy->insert(row.int64(0)); }, error);
}

bool SlipAvailability::bookingStay(Database& db, qint64 bookingId, QString* from, QString* to, QString* error) {
    *from = *to = zeroDate();
    Query q = db.query(QStringLiteral("SELECT fromdate, todate FROM booking WHERE id = ?"), {bookingId});
    if (!q.next()) {
        // No such booking is the zero stay; a failed read is not.
        if (!q.ok()) {
            if (error)
                *error = q.error();
            return false;
        }
        return true;
    }
    const QDateTime f = SqlDateTime::fromSql(q.value(0));
    const QDateTime t = SqlDateTime::fromSql(q.value(1));
    if (f.isValid())
        *from = SqlDateTime::toSql(f);
    if (t.isValid())
        *to = SqlDateTime::toSql(t);
    return true;
}

bool SlipAvailability::listFreeSlips(Database& db, qint64 bookingId, QList<FreeSlip>* slips, QString* error) {
    slips->clear();
    QString from, to;
    // The zero stay of an unreadable booking would list every slip as free.
    if (!bookingStay(db, bookingId, &from, &to, error))
        return false;
    // The slips other bookings hold are left out by the statement itself: a large marina's list
    // then carries only the free slips. (A link without a slip holds none.)
    const Statement busy = busySlipsStatement(db, bookingId, from, to);

    QSet<qint64> own;
    if (!db.forEachRow(
            QStringLiteral("SELECT slipid FROM bookingslip WHERE bookingid = ?"), {bookingId},
            [&own](const RowView& row) { own.insert(row.int64(0)); }, error))
        return false;

    // Slips are read raw: a large marina lists thousands, and a value object per column would
    // cost more than the statement. The lengths are REAL and are shown as the number they hold
    // (12.5, 12), as a value read through Qt shows them. A length that is a whole number of
    // thousandths comes as that integer (k / 1000.0 gives back the very same double); any other
    // value, which the program itself never writes (text, finer fractions), is read on its own
    // through Qt. NULL and empty text stay apart.
    QHash<double, QString> shown; // a marina's slips share a few dozen lengths
    auto text = [](const RowView& row, int column, bool null) {
        if (null)
            return QString();
        const QByteArrayView bytes = row.text(column);
        return QString::fromUtf8(bytes.data(), bytes.size());
    };
    auto number = [&](const RowView& row, int column, const char* name, qint64 id, int flags) {
        if (flags & 1)
            return QString();
        if (flags & 2) {
            const double value = double(row.int64(column + 1)) / 1000.0;
            auto found = shown.constFind(value);
            if (found == shown.constEnd())
                found = shown.insert(value, QString::number(value, 'g', QLocale::FloatingPointShortest));
            return *found;
        }
        const QVariant value =
            db.scalar(QStringLiteral("SELECT %1 FROM slip WHERE id = ?").arg(QLatin1String(name)), {id});
        return value.isNull() ? QString() : value.toString();
    };
    return db.forEachRow(
        QStringLiteral("SELECT id, name, israilslip, length, CAST(length * 1000 AS INTEGER), width,"
                       " CAST(width * 1000 AS INTEGER), haspower, notes,"
                       " %1 FROM slip WHERE id NOT IN (SELECT busy.SlipID FROM (%2) AS busy"
                       " WHERE busy.SlipID IS NOT NULL)")
            .arg(Database::flags({{QStringLiteral("name IS NULL"), 0},
                                  {QStringLiteral("notes IS NULL"), 1},
                                  {QStringLiteral("length IS NULL"), 4},
                                  {QStringLiteral("length = CAST(length * 1000 AS INTEGER) / 1000.0"), 5},
                                  {QStringLiteral("width IS NULL"), 8},
                                  {QStringLiteral("width = CAST(width * 1000 AS INTEGER) / 1000.0"), 9}}),
                 busy.sql),
        busy.values,
        [&](const RowView& row) {
            const qint64 id = row.int64(0);
            const int flags = int(row.int64(9));
            FreeSlip slip;
            slip.id = id;
            slip.name = text(row, 1, flags & 1);
            slip.railSlip = row.int64(2) != 0;
            slip.length = number(row, 3, "length", id, flags >> 4);
            slip.width = number(row, 5, "width", id, flags >> 8);
            slip.power = row.int64(7) != 0;
            slip.notes = text(row, 8, flags & 2);
            slip.selected = own.contains(id);
            slips->append(std::move(slip));
        },
        error);
}
