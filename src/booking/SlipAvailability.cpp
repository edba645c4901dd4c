#include "booking/SlipAvailability.h"

#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/StayLengths.h"

#include <QDateTime>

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
    Query q = db.query(QStringLiteral("SELECT booking.id FROM booking, bookingslip"
                                      " WHERE booking.id <> ? AND bookingslip.SlipID = ?"
                                      " AND bookingslip.BookingID = booking.id AND ") +
                           kBlocks + QStringLiteral(" LIMIT 1"),
                       values);
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    if (q.next())
        return false;
    // A read that stopped on a failure found nothing, which is not "free".
    if (q.failed()) {
        if (error)
            *error = q.failure();
        return false;
    }
    return true;
}

SlipAvailability::Statement SlipAvailability::busySlipsStatement(Database& db, qint64 bookingId, const QString& from,
                                                                 const QString& to) {
    Statement s;
    s.sql = QStringLiteral("SELECT DISTINCT bookingslip.SlipID FROM booking, bookingslip"
                           " WHERE booking.id <> ? AND bookingslip.BookingID = booking.id AND ");
    s.values << bookingId;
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
    Query q = db.query(s.sql, s.values);
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    while (q.next())
        busy->insert(q.value(0).toLongLong());
    if (q.failed()) {
        if (error)
            *error = q.failure();
        return false;
    }
    return true;
}

bool SlipAvailability::bookingStay(Database& db, qint64 bookingId, QString* from, QString* to, QString* error) {
    *from = *to = zeroDate();
    Query q = db.query(QStringLiteral("SELECT fromdate, todate FROM booking WHERE id = ?"), {bookingId});
    if (!q.next()) {
        // No such booking is the zero stay; a failed read is not.
        if (q.failed()) {
            if (error)
                *error = q.failure();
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
    QSet<qint64> busy;
    if (!busySlips(db, bookingId, from, to, &busy, error))
        return false;

    QSet<qint64> own;
    Query mine = db.query(QStringLiteral("SELECT slipid FROM bookingslip WHERE bookingid = ?"), {bookingId});
    while (mine.next())
        own.insert(mine.value(0).toLongLong());
    if (mine.failed()) {
        if (error)
            *error = mine.failure();
        return false;
    }

    Query q = db.query(QStringLiteral("SELECT id, name, israilslip, length, width, haspower, notes FROM slip"));
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if (busy.contains(id))
            continue;
        FreeSlip slip;
        slip.id = id;
        slip.name = q.value(1).isNull() ? QString() : q.value(1).toString();
        slip.railSlip = q.value(2).toBool();
        slip.length = q.value(3).isNull() ? QString() : q.value(3).toString();
        slip.width = q.value(4).isNull() ? QString() : q.value(4).toString();
        slip.power = q.value(5).toBool();
        slip.notes = q.value(6).isNull() ? QString() : q.value(6).toString();
        slip.selected = own.contains(id);
        slips->append(std::move(slip));
    }
    if (q.failed()) {
        if (error)
            *error = q.failure();
        slips->clear();
        return false;
    }
    return true;
}
