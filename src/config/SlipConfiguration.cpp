/*
 * Moves slips between the slip table and the configuration dialog's working list, and reads the
 * sizes typed for them. load reads each slip's id, name and whether it is booked. apply diffs the
 * table's ids against the list's kept ids and removes each missing slip with its bookings,
 * collecting the customers affected. It then deletes those customers who have no booking left,
 * inserts the new entries and commits, all in one transaction. readMeasure and readDepth turn
 * typed text into numbers for the dialog.
 */
#include "config/SlipConfiguration.h"

#include "data/BookingDeletion.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <cmath>

namespace SlipConfiguration {

bool load(Database& db, QList<SlipEntry>* entries, QString* error) {
    // The list is emptied first, so a failed read leaves the caller with no slips rather than a
    // stale list.
    entries->clear();
    // One statement for the booked flags instead of one per slip: a large marina has thousands.
    Query q = db.query(QStringLiteral("SELECT id, name, EXISTS (SELECT 1 FROM bookingslip WHERE SlipID = slip.id) "
                                      "FROM slip ORDER BY id"));
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    while (q.next()) {
        SlipEntry entry;
        entry.id = q.value(0).toLongLong();
        // A NULL name stays a null QString.
        entry.name = q.value(1).isNull() ? QString() : q.value(1).toString();
        // The EXISTS column yields 1 or 0.
        entry.isBooked = q.value(2).toInt() != 0;
        entries->append(entry);
    }
    // A second check catches a failure while stepping through the rows; the partly read list is
    // discarded.
    if (!q.ok()) {
        if (error)
            *error = q.error();
        entries->clear();
        return false;
    }
    return true;
}

namespace {
// Joins the message and the database detail with a blank line, and always returns false, so
// callers can write `return fail(...)`.
bool fail(QString* error, const QString& what, const QString& detail) {
    if (error)
        *error = what + QStringLiteral("\n\n") + detail;
    return false;
}
} // namespace

bool removeSlipWithBookings(Database& db, qint64 slipId, QSet<qint64>* customers, QString* error) {
    if (customers) {
        // Whose bookings go: those customers are deleted afterwards when nothing else is left of theirs.
        Query q = db.query(QStringLiteral("SELECT DISTINCT customerid FROM booking, bookingslip "
                                          "WHERE booking.id = bookingslip.bookingid AND bookingslip.slipid = ?"),
                           {slipId});
        while (q.next()) {
            const qint64 customer = q.value(0).toLongLong();
            // A customer id of 0 (or NULL, which reads as 0) belongs to no customer and is
            // skipped.
            if (customer != 0)
                customers->insert(customer);
        }
        if (!q.ok())
            return fail(
                error,
                QCoreApplication::translate("SlipConfiguration", "The bookings of a removed slip could not be read."),
                q.error());
    }
    QString detail;
    // Bookings go first, then any slip links still left, and the slip row last, so that no link is
    // left naming a deleted slip.
    if (!BookingDeletion::removeBookingsUsingSlip(db, slipId, &detail))
        return fail(
            error,
            QCoreApplication::translate("SlipConfiguration", "A booking of a removed slip could not be deleted."),
            detail);
    // The second delete runs only if the first succeeded; both write their failure into detail.
    if (!db.exec(QStringLiteral("DELETE FROM bookingslip WHERE slipid = ?"), {slipId}, &detail) ||
        !db.exec(QStringLiteral("DELETE FROM slip WHERE id = ?"), {slipId}, &detail))
        return fail(error, QCoreApplication::translate("SlipConfiguration", "A removed slip could not be deleted."),
                    detail);
    return true;
}

bool addSlip(Database& db, const SlipEntry& entry, qint64* newId, QString* error) {
    QString detail;
    // Flags are stored as 1 or 0. An unknown depth is bound as a null double, so the column gets
    // NULL. Null notes become empty text instead.
    if (db.insert(
            QStringLiteral("slip"),
            {{QStringLiteral("name"), entry.name},
             {QStringLiteral("israilslip"), entry.railSlip ? 1 : 0},
             {QStringLiteral("haspower"), entry.hasPower ? 1 : 0},
             {QStringLiteral("length"), entry.length},
             {QStringLiteral("width"), entry.width},
             {QStringLiteral("Depth"), entry.depth ? QVariant(*entry.depth) : QVariant(QMetaType::fromType<double>())},
             {QStringLiteral("notes"), entry.notes.isNull() ? QStringLiteral("") : entry.notes}},
            newId, &detail))
        return true;
    return fail(error,
                QCoreApplication::translate("SlipConfiguration", "The new slip %1 could not be added.").arg(entry.name),
                detail);
}

bool apply(Database& db, const QList<SlipEntry>& entries, QString* error) {
    // Every failure return below leaves this transaction uncommitted.
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, QCoreApplication::translate("SlipConfiguration", "The slips could not be saved."),
                    tx.error());

    // Entries with id -1 are new, so they can never match a table row.
    QSet<qint64> kept;
    for (const SlipEntry& entry : entries)
        if (entry.id != -1)
            kept.insert(entry.id);
    QList<qint64> removed;
    {
        // A table slip absent from the list is removed. A list id that is no longer in the table
        // is neither removed nor added again.
        Query q = db.query(QStringLiteral("SELECT id FROM slip"));
        if (!q.ok())
            return fail(error, QCoreApplication::translate("SlipConfiguration", "The slips could not be read."),
                        q.error());
        while (q.next())
            if (!kept.contains(q.value(0).toLongLong()))
                removed << q.value(0).toLongLong();
        if (!q.ok())
            return fail(error, QCoreApplication::translate("SlipConfiguration", "The slips could not be read."),
                        q.error());
    }

    // A set, so a customer whose bookings are spread over several removed slips is checked only
    // once.
    QSet<qint64> customers;
    for (qint64 slip : removed)
        if (!removeSlipWithBookings(db, slip, &customers, error))
            return false;
    // Only now, with every removed booking gone, is it known which customers have none left;
    // a customer who still has another booking stays.
    QString detail;
    for (qint64 customer : std::as_const(customers)) {
        // The customer row is deleted only if no booking at all still names it; the id is bound
        // twice, once for each placeholder.
        if (!db.exec(QStringLiteral("DELETE FROM customer WHERE ID = ? AND NOT EXISTS "
                                    "(SELECT 1 FROM booking WHERE customerid = ?)"),
                     {customer, customer}, &detail))
            return fail(error,
                        QCoreApplication::translate("SlipConfiguration",
                                                    "A customer of a removed booking could not be deleted."),
                        detail);
    }

    // New slips are inserted after all removals, in list order, and the database gives them their
    // ids.
    for (const SlipEntry& entry : entries) {
        if (entry.id != -1)
            continue;
        if (!addSlip(db, entry, nullptr, error))
            return false;
    }
    if (!tx.commit(&detail))
        return fail(error, QCoreApplication::translate("SlipConfiguration", "The slips could not be saved."), detail);
    return true;
}

bool readMeasure(const QString& text, double* value) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *value = 0;
        return true;
    }
    bool ok = false;
    // The user's locale is tried first and the C locale second, so both the user's form and the
    // plain form the book keeps are accepted.
    double number = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        number = QLocale::c().toDouble(trimmed, &ok);
    // Text that parses to infinity or NaN is refused.
    if (!ok || !std::isfinite(number))
        return false;
    *value = number;
    return true;
}

bool readDepth(const QString& text, std::optional<double>* value) {
    // Blank text means an unknown depth, which is distinct from a depth of 0.
    if (text.trimmed().isEmpty()) {
        value->reset();
        return true;
    }
    double number = 0;
    // The book refuses a depth below 0; a depth of 0 is a berth that dries out.
    if (!readMeasure(text, &number) || number < 0)
        return false;
    *value = number;
    return true;
}

} // namespace SlipConfiguration
