/*
 * Counts a customer's bookings on either side of today and deletes a customer together with what
 * refers to it. Both counts bind the customer id and a day boundary into a count query that
 * StayWindow::bookingsOnly narrows. The deletion runs in one transaction and removes bookings,
 * then boats, then the customer row.
 */
#include "customers/CustomerDeletion.h"

#include "boats/BoatStore.h"
#include "data/BookingDeletion.h"
#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/StayWindow.h"

namespace {
// Gives -1 on failure, so a result of 0 always means the statement ran.
qint64 countOf(Database& db, const QString& sql, const QVariantList& values, QString* error) {
    QVariant n;
    if (!db.scalar(sql, values, &n, error))
        return -1;
    return n.toLongLong();
}
} // namespace

namespace CustomerDeletion {
qint64 futureBookings(Database& db, qint64 customerId, const QDate& today, QString* error) {
    // This is the start of the day, so a stay that departs at 08:00 today has todate at or after
    // midnight and counts as future.
    const QString midnight = SqlDateTime::dayStart(today);
    return countOf(db,
                   QStringLiteral("SELECT count(*) FROM customer, booking WHERE booking.customerid = customer.id "
                                  "AND customer.id = ? AND (fromdate >= ? OR todate >= ?) AND ") +
                       StayWindow::bookingsOnly(QStringLiteral("booking.id")),
                   {customerId, midnight, midnight}, error);
}

qint64 pastBookings(Database& db, qint64 customerId, const QDate& today, QString* error) {
    // The boundary is 23:59 rather than midnight, so a stay that departed at 10:00 today counts
    // here, though futureBookings also counts it.
    const QString lateToday = SqlDateTime::toSql(today, QTime(23, 59));
    return countOf(db,
                   QStringLiteral("SELECT count(*) FROM customer, booking WHERE booking.customerid = customer.id "
                                  "AND customer.id = ? AND (fromdate < ? AND todate < ?) AND ") +
                       StayWindow::bookingsOnly(QStringLiteral("booking.id")),
                   {customerId, lateToday, lateToday}, error);
}

bool deleteCustomer(Database& db, qint64 customerId, QString* error) {
    Transaction tx(db);
    if (!tx.ok()) {
        if (error)
            *error = tx.error();
        return false;
    }
    // The bookings go first: they name the boats.
    if (!BookingDeletion::removeBookingsOfCustomer(db, customerId, error) ||
        !BoatStore::removeBoatsOfCustomer(db, customerId, error))
        return false;
    if (!db.exec(QStringLiteral("DELETE FROM customer WHERE id = ?"), {customerId}, error))
        return false;
    // Nothing is kept until this commit: every earlier return leaves the transaction uncommitted.
    return tx.commit(error);
}
} // namespace CustomerDeletion
