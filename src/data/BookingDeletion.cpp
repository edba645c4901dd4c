#include "data/BookingDeletion.h"

#include "data/Database.h"

namespace {
// `chosen` is a constant statement of this file that selects booking ids with bound values. The ids
// are read before anything is deleted, as the selection may go through the links themselves.
bool removeChosen(Database& db, const QString& chosen, const QVariantList& values, QString* error) {
    Transaction tx(db);
    if (!tx.ok()) {
        if (error)
            *error = tx.error();
        return false;
    }
    QList<qint64> ids;
    {
        Query q = db.query(chosen, values);
        while (q.next())
            ids << q.value(0).toLongLong();
        if (!q.ok()) {
            if (error)
                *error = q.error();
            return false;
        }
    }
    for (qint64 id : std::as_const(ids)) {
        if (!db.exec(QStringLiteral("DELETE FROM bookingslip WHERE bookingid = ?"), {id}, error) ||
            !db.exec(QStringLiteral("DELETE FROM booking WHERE id = ?"), {id}, error))
            return false;
    }
    return tx.commit(error);
}
} // namespace

namespace BookingDeletion {
bool removeBooking(Database& db, qint64 bookingId, QString* error) {
    return removeChosen(db, QStringLiteral("SELECT ?"), {bookingId}, error);
}

bool removeBookingsOfCustomer(Database& db, qint64 customerId, QString* error) {
    return removeChosen(db, QStringLiteral("SELECT id FROM booking WHERE customerid = ?"), {customerId}, error);
}

bool removeBookingsUsingSlip(Database& db, qint64 slipId, QString* error) {
    return removeChosen(db, QStringLiteral("SELECT DISTINCT bookingid FROM bookingslip WHERE slipid = ?"), {slipId},
                        error);
}
} // namespace BookingDeletion
