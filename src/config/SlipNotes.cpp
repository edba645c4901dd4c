/*
 * Lists the slips and reads or updates one slip's notes at a time, each as a single statement
 * without a transaction.
 */
#include "config/SlipNotes.h"

#include "data/Database.h"

namespace SlipNotes {

bool list(Database& db, QList<Slip>* slips, QString* error) {
    // Emptied first, and emptied again if stepping through the rows fails, so the caller never
    // gets a partial list.
    slips->clear();
    Query q = db.query(QStringLiteral("SELECT id, name FROM slip ORDER BY id"));
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    while (q.next())
        slips->append(Slip{q.value(0).toLongLong(), q.value(1).isNull() ? QString() : q.value(1).toString()});
    if (!q.ok()) {
        if (error)
            *error = q.error();
        slips->clear();
        return false;
    }
    return true;
}

bool read(Database& db, qint64 slipId, QString* notes, QString* error) {
    Query q = db.query(QStringLiteral("SELECT notes FROM slip WHERE id = ?"), {slipId});
    // No row can mean a missing slip or a failed statement; q.ok() tells the two apart.
    if (!q.next()) {
        if (error)
            *error = q.ok() ? QStringLiteral("The slip no longer exists.") : q.error();
        return false;
    }
    *notes = q.value(0).isNull() ? QString() : q.value(0).toString();
    return true;
}

bool store(Database& db, qint64 slipId, const QString& notes, QString* error) {
    // A null QString would be bound as NULL.
    const QString text = notes.isNull() ? QStringLiteral("") : notes;
    // Returns whatever exec reports, with its failure text in error.
    return db.exec(QStringLiteral("UPDATE slip SET notes = ? WHERE id = ?"), {text, slipId}, error);
}

} // namespace SlipNotes
