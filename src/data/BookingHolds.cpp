#include "data/BookingHolds.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/SqlDateTime.h"
#include "platform/Clock.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
int& holdMinutesSet() {
    static int minutes = 0;
    return minutes;
}

bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

// A number the book may give: digits only, short enough to count on.
const char* const kNumeric = "SlipConfirmationNumber <> '' AND SlipConfirmationNumber NOT GLOB '*[^0-9]*'"
                             " AND length(SlipConfirmationNumber) < 19";
// The column's case-blind collation takes no regular expression; the digits need none.
const char* const kNumericServer = "SlipConfirmationNumber COLLATE \"C\" ~ '^[0-9]{1,18}$'";
// The server lock the confirming desks take turns by (an arbitrary number of the program's own).
const qint64 kNumberLock = 0x42575f4e554d;

bool numberTaken(Database& db, const QString& number, bool* taken, QString* error) {
    QVariant rows;
    if (!db.scalar(QStringLiteral("SELECT count(*) FROM booking WHERE SlipConfirmationNumber = ?"), {number}, &rows,
                   error))
        return false;
    *taken = rows.toLongLong() > 0;
    return true;
}

// The lowest number the book may give: past the largest number in it, and no lower than the count
// of its bookings, which is the number a new booking always had (0 for the first) and still has
// in a book whose numbers were never changed by hand.
bool lowestFree(Database& db, qint64* lowest, QString* error) {
    Query q = db.query(QStringLiteral("SELECT (SELECT max(CAST(SlipConfirmationNumber AS %1)) FROM booking WHERE %2),"
                                      " (SELECT count(*) FROM booking WHERE %3)")
                           .arg(db.isServer() ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER"),
                                QLatin1String(db.isServer() ? kNumericServer : kNumeric),
                                QStringLiteral("id NOT IN (%1)").arg(BookingHolds::notBookedIds())));
    if (!q.next())
        return fail(error, !q.ok()
                               ? q.error()
                               : QCoreApplication::translate("BookingHolds", "The booking numbers could not be read."));
    const QVariant largest = q.value(0);
    *lowest = std::max(largest.isNull() ? 0 : largest.toLongLong() + 1, q.value(1).toLongLong());
    return true;
}

// The next number. On a file the caller's transaction holds the write lock, so the lowest free
// number stays free. On a server the desks that confirm take turns (a lock held to the end of the
// transaction) and draw from the sequence, which other clients may draw from on their own; a
// number typed by hand is stepped over.
bool nextNumber(Database& db, bool peek, QString* number, QString* error) {
    qint64 lowest = 0;
    if (db.isServer() && !peek && !db.exec(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kNumberLock}, error))
        return false;
    if (!lowestFree(db, &lowest, error))
        return false;
    qint64 candidate = lowest;
    if (db.isServer()) {
        QVariant drawn;
        if (!db.scalar(peek ? QStringLiteral("SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END"
                                             " FROM booking_confirmation_seq")
                            : QStringLiteral("SELECT nextval('booking_confirmation_seq')"),
                       {}, &drawn, error))
            return false;
        candidate = std::max(drawn.toLongLong(), lowest);
    }
    for (int attempt = 0; attempt < 1000; ++attempt, ++candidate) {
        bool taken = false;
        if (!numberTaken(db, QString::number(candidate), &taken, error))
            return false;
        if (!taken)
            break;
    }
    // The sequence moves past what was given, so that its next number is new too.
    if (db.isServer() && !peek &&
        !db.exec(QStringLiteral("SELECT setval('booking_confirmation_seq', ?, true)"), {candidate}, error))
        return false;
    *number = QString::number(candidate);
    return true;
}

bool hasNumberIndex(Database& db, bool* present, QString* error) {
    return Schema::hasIndex(db, QStringLiteral("booking_confirmation"), present, error);
}
} // namespace

namespace BookingHolds {
int holdMinutes() {
    return holdMinutesSet() > 0 ? holdMinutesSet() : kDefaultHoldMinutes;
}

void setHoldMinutes(int minutes) {
    holdMinutesSet() = minutes;
}

QString heldUntil(const QDateTime& now) {
    return SqlDateTime::toSql(now.addSecs(qint64(holdMinutes()) * 60));
}

// Both conditions name State <> 'confirmed' word for word: that is the condition of the partial
// index of the holds, which the engines use only when the statement says so.
QString expiredIds() {
    return QStringLiteral("SELECT id FROM booking WHERE State <> 'confirmed' AND State = 'held' AND HeldUntil < ?");
}

QString notBookedIds() {
    return QStringLiteral("SELECT id FROM booking WHERE State <> 'confirmed'");
}

QStringList states() {
    return {QStringLiteral("held"), QStringLiteral("confirmed"), QStringLiteral("requested"),
            QStringLiteral("cancelled")};
}

QString numberIndexStatement() {
    return QStringLiteral("CREATE UNIQUE INDEX booking_confirmation ON booking (SlipConfirmationNumber)"
                          " WHERE SlipConfirmationNumber <> ''");
}

QString heldIndexStatement() {
    return QStringLiteral(
        "CREATE INDEX IF NOT EXISTS booking_held ON booking (State, HeldUntil) WHERE State <> 'confirmed'");
}

bool removeExpired(Database& db, const QDateTime& now, QString* error) {
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    const QString until = SqlDateTime::toSql(now);
    // Looked for first: a delete of nothing still tells the other desks that the tables changed.
    QVariant expired;
    if (!db.scalar(QStringLiteral("SELECT count(*) FROM (%1) AS expired").arg(expiredIds()), {until}, &expired, error))
        return false;
    if (expired.toLongLong() == 0)
        return tx.commit(error);
    // The links first: they name their booking by a foreign key.
    if (!db.exec(QStringLiteral("DELETE FROM bookingslip WHERE BookingID IN (%1)").arg(expiredIds()), {until}, error) ||
        !db.exec(QStringLiteral("DELETE FROM booking WHERE id IN (%1)").arg(expiredIds()), {until}, error))
        return false;
    return tx.commit(error);
}

bool renew(Database& db, qint64 bookingId, const QDateTime& now, QString* error) {
    // An update of no row still tells the other desks that bookings changed: a confirmed booking
    // in the wizard is left alone.
    bool held = false;
    if (!isHeld(db, bookingId, &held, error))
        return false;
    return !held || db.exec(QStringLiteral("UPDATE booking SET HeldUntil = ? WHERE id = ? AND State = 'held'"),
                            {heldUntil(now), bookingId}, error);
}

bool isHeld(Database& db, qint64 bookingId, bool* held, QString* error) {
    QVariant rows;
    if (!db.scalar(QStringLiteral("SELECT count(*) FROM booking WHERE id = ? AND State = 'held'"), {bookingId}, &rows,
                   error))
        return false;
    *held = rows.toLongLong() > 0;
    return true;
}

bool confirm(Database& db, qint64 bookingId, QString* number, QString* error) {
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    QString state, current;
    {
        Query q =
            db.query(QStringLiteral("SELECT State, SlipConfirmationNumber FROM booking WHERE id = ?"), {bookingId});
        if (!q.next()) {
            if (!q.ok())
                return fail(error, q.error());
            return fail(error, QCoreApplication::translate("BookingHolds", "The booking no longer exists."));
        }
        state = q.value(0).toString();
        current = q.value(1).toString();
    }
    if (state == QLatin1String("held")) {
        if (current.isEmpty() && !nextNumber(db, false, &current, error))
            return false;
        if (!db.exec(QStringLiteral("UPDATE booking SET State = 'confirmed', HeldUntil = NULL,"
                                    " SlipConfirmationNumber = ? WHERE id = ?"),
                     {current, bookingId}, error))
            return false;
    }
    if (!tx.commit(error))
        return false;
    if (number)
        *number = current;
    return true;
}

bool proposedNumber(Database& db, QString* number, QString* error) {
    return nextNumber(db, true, number, error);
}

bool numberOwner(Database& db, const QString& number, qint64 bookingId, qint64* owner, QString* error) {
    *owner = 0;
    if (number.isEmpty())
        return true;
    QVariant found;
    if (!db.scalar(QStringLiteral("SELECT min(id) FROM booking WHERE SlipConfirmationNumber = ? AND id <> ?"),
                   {number, bookingId}, &found, error))
        return false;
    *owner = found.toLongLong();
    return true;
}

bool moveSequencePastNumbers(Database& db, QString* error) {
    QVariant largest;
    if (!db.scalar(QStringLiteral("SELECT max(CAST(SlipConfirmationNumber AS BIGINT)) FROM booking WHERE %1")
                       .arg(QLatin1String(kNumericServer)),
                   {}, &largest, error))
        return false;
    return largest.isNull() ||
           db.exec(QStringLiteral("SELECT setval('booking_confirmation_seq', ?, true)"), {largest.toLongLong()}, error);
}

bool makeNumberIndex(Database& db, QString* error) {
    bool present = false;
    if (!hasNumberIndex(db, &present, error))
        return false;
    if (present)
        return true;
    QStringList repeated;
    if (!repeatedNumbers(db, 1, &repeated, error))
        return false;
    // Numbers that already repeat stay as they are, and start-up names them; the index is made at
    // the first open after they have been mended.
    if (!repeated.isEmpty())
        return true;
    return db.exec(numberIndexStatement(), {}, error);
}

bool tidyAtOpen(Database& db, QString* error) {
    if (db.isReadOnly())
        return true;
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    return removeExpired(db, Clock::now(), error) && makeNumberIndex(db, error) && tx.commit(error);
}

bool repeatedNumbers(Database& db, int limit, QStringList* breaches, QString* error) {
    // The unique index answers at once for a book that has it.
    bool present = false;
    if (!hasNumberIndex(db, &present, error))
        return false;
    if (present)
        return true;
    Query q = db.query(QStringLiteral("SELECT SlipConfirmationNumber, count(*), min(id), max(id) FROM booking"
                                      " WHERE SlipConfirmationNumber <> '' GROUP BY SlipConfirmationNumber"
                                      " HAVING count(*) > 1 ORDER BY min(id) LIMIT ?"),
                       {limit});
    while (q.next()) {
        const QString number = q.value(0).toString();
        const qint64 count = q.value(1).toLongLong();
        if (count == 2)
            *breaches << QCoreApplication::translate("BookingHolds",
                                                     "Bookings %1 and %2 have the same slip confirmation number %3.")
                             .arg(q.value(2).toString(), q.value(3).toString(), number);
        else
            *breaches << QCoreApplication::translate("BookingHolds",
                                                     "%1 bookings have the same slip confirmation number %2, among "
                                                     "them bookings %3 and %4.")
                             .arg(QString::number(count), number, q.value(2).toString(), q.value(3).toString());
    }
    if (!q.ok())
        return fail(error, q.error());
    return true;
}
} // namespace BookingHolds
