/*
 * Deletes the booking row, then its bookingslip links, inside one Transaction that is committed
 * only when both deletes succeed; any failure returns false with the engine's message in *error
 * when one is given.
 */
#include "views/BookingCancellation.h"

#include "data/Database.h"

namespace BookingCancellation {
bool DoCancel(Database& db, qint64 bookingId, QString* error) {
    Transaction tx(db);
    if (!tx.ok()) {
        if (error)
            *error = tx.error();
        return false;
    }
    if (!db.exec(QStringLiteral("DELETE FROM booking WHERE id = ?"), {bookingId}, error))
        return false;
    if (!db.exec(QStringLiteral("DELETE FROM bookingslip WHERE bookingid = ?"), {bookingId}, error))
        return false;
    return tx.commit(error);
}
} // namespace BookingCancellation
