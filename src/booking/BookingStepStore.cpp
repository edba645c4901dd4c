#include "booking/BookingStepStore.h"

#include "boats/BoatStore.h"
#include "boats/FitRule.h"
#include "booking/SlipAvailability.h"
#include "customers/CustomerStore.h"
#include "data/BoatSchema.h"
#include "data/BookingHolds.h"
#include "data/Conversions.h"
#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

// Text boxes give a null QString when empty, which would be stored as NULL; the program stores
// what was typed, so empty text stays empty text.
QString typed(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

// Saving a step of a booking that was deleted meanwhile (from another view) would leave slip
// links or a customer pointing at nothing.
bool bookingExists(Database& db, qint64 bookingId, QString* error) {
    QVariant found;
    if (!db.scalar(QStringLiteral("SELECT count(*) FROM booking WHERE id = ?"), {bookingId}, &found, error))
        return false;
    if (found.toLongLong() == 0)
        return fail(error, QCoreApplication::translate("BookingStepStore", "The booking no longer exists."));
    return true;
}

// The booking's row: false with an empty error when there is none.
bool readBooking(Query& q, QString* error) {
    if (error)
        error->clear();
    if (q.next())
        return true;
    if (!q.ok() && error)
        *error = q.error();
    return false;
}

// The linked customer into *customer; *found false when the link names no row. False only when the
// read failed.
bool readLinkedCustomer(Database& db, qint64 customerId, CustomerRecord* customer, bool* found, QString* error) {
    *found = false;
    if (customerId == 0)
        return true;
    QString message;
    *found = CustomerStore::load(db, customerId, customer, &message);
    return *found || message.isEmpty() ? true : fail(error, message);
}

// The booking's boat into *boat; *found false when it names none. False only when the read failed.
bool readBoat(Database& db, qint64 boatId, BoatRecord* boat, bool* found, QString* error) {
    *found = false;
    if (boatId == 0)
        return true;
    QString message;
    *found = BoatStore::load(db, boatId, boat, &message);
    return *found || message.isEmpty() ? true : fail(error, message);
}

QVariant boatValue(qint64 boatId) {
    return boatId == 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(boatId);
}

} // namespace

bool BookingStepStore::createBooking(Database& db, const QDate& today, const QTime& checkin, const QTime& checkout,
                                     qint64* newId, QString* error) {
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    // A desk that stopped in the middle of a booking leaves its hold; it goes at the next booking.
    const QDateTime now = Clock::now();
    if (!BookingHolds::removeExpired(db, now, error))
        return false;
    const ColumnValues columns{{"State", QStringLiteral("held")},
                               {"HeldUntil", BookingHolds::heldUntil(now)},
                               {"SlipConfirmationNumber", typed({})},
                               {"FromDate", SqlDateTime::toSql(today, checkin)},
                               {"ToDate", SqlDateTime::toSql(today.addDays(1), checkout)},
                               {"PaymentMethod", typed({})},
                               {"BookedBy", typed({})},
                               {"CreditCardNo", typed({})},
                               {"CreditCardExpiry", typed({})},
                               {"CreditCardType", typed({})}};
    if (!db.insert(QStringLiteral("booking"), columns, newId, error))
        return false;
    return tx.commit(error);
}

bool BookingStepStore::loadDates(Database& db, qint64 bookingId, BookingDates* dates, QString* error) {
    Query q = db.query(
        QStringLiteral("SELECT notes, BookedBy, fromdate, todate, CustomerID, BoatID FROM booking WHERE id = ?"),
        {bookingId});
    if (!readBooking(q, error))
        return false;
    BookingDates& d = *dates;
    d.notes = q.text(QStringLiteral("notes"));
    d.bookedBy = q.text(QStringLiteral("BookedBy"));
    d.from = SqlDateTime::fromSql(q.value(QStringLiteral("fromdate")));
    d.to = SqlDateTime::fromSql(q.value(QStringLiteral("todate")));
    d.customerId = q.id(QStringLiteral("CustomerID"));
    d.boatId = q.id(QStringLiteral("BoatID"));
    BoatRecord boat;
    bool found = false;
    if (!readBoat(db, d.boatId, &boat, &found, error))
        return false;
    d.boat = found ? boat.size() : BoatSize{};
    return true;
}

bool BookingStepStore::saveDates(Database& db, qint64 bookingId, const BookingDates& dates, QString* error) {
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    if (!BookingHolds::removeExpired(db, Clock::now(), error) || !bookingExists(db, bookingId, error))
        return false;
    const QString from = SqlDateTime::toSql(dates.from);
    const QString to = SqlDateTime::toSql(dates.to);
    // The slips another booking holds during the new stay go first: the database refuses new dates
    // that would leave a slip held twice.
    const SlipAvailability::Statement busy = SlipAvailability::busySlipsStatement(db, bookingId, from, to);
    QVariantList values{bookingId};
    values += busy.values;
    if (!db.exec(QStringLiteral("DELETE FROM bookingslip WHERE BookingID = ? AND SlipID IN (") + busy.sql +
                     QStringLiteral(")"),
                 values, error))
        return false;
    if (!db.exec(QStringLiteral("UPDATE booking SET bookedby = ?, fromdate = ?, todate = ? WHERE id = ?"),
                 {typed(dates.bookedBy), from, to, bookingId}, error))
        return false;
    // A boat the booking's slips do not fit waits for the slips step, where the operator keeps
    // them with a reason or picks others: written here it would only earn the book's refusal.
    if (dates.boatId == 0) {
        if (!setBoat(db, bookingId, 0, error))
            return false;
    } else if (!db.exec(QStringLiteral("UPDATE booking SET BoatID = ? WHERE id = ? AND (NOT ") +
                            BoatSchema::sqlNoOverride(QStringLiteral("booking")) +
                            QStringLiteral(" OR NOT EXISTS (SELECT 1 FROM bookingslip AS l, slip AS s, boat AS t"
                                           " WHERE l.BookingID = booking.id AND s.id = l.SlipID AND t.id = ? AND ") +
                            BoatSchema::sqlMisfit(QStringLiteral("t"), QStringLiteral("s"), db.isServer()) +
                            QStringLiteral("))"),
                        {dates.boatId, bookingId, dates.boatId}, error)) {
        return false;
    }
    return renewHold(db, bookingId, error) && tx.commit(error);
}

bool BookingStepStore::saveSlips(Database& db, qint64 bookingId, const QList<qint64>& slipIds, QString* error,
                                 bool* slipsChanged, const SlipFit* fit) {
    if (slipsChanged)
        *slipsChanged = false;
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    // An expired hold frees its slips before they are checked.
    if (!BookingHolds::removeExpired(db, Clock::now(), error) || !bookingExists(db, bookingId, error))
        return false;
    QList<qint64> chosen;
    for (qint64 slipId : slipIds)
        if (slipId != 0 && !chosen.contains(slipId))
            chosen << slipId;

    // The list the operator chose from was read before this transaction: another copy of the
    // program may have booked or removed a slip since. Under the write lock that cannot happen any
    // more, so the slips are checked again here.
    QString from, to;
    SlipAvailability::bookingStay(db, bookingId, &from, &to);
    QSet<qint64> busy;
    if (!SlipAvailability::busySlips(db, bookingId, from, to, &busy, error))
        return false;
    QHash<qint64, QString> names;
    for (qint64 slipId : std::as_const(chosen)) {
        Query q = db.query(QStringLiteral("SELECT name FROM slip WHERE id = ?"), {slipId});
        if (q.next())
            names.insert(slipId, q.text(QStringLiteral("name")));
        else if (!q.ok())
            return fail(error, q.error());
    }
    QStringList taken, gone;
    for (qint64 slipId : std::as_const(chosen)) {
        if (!names.contains(slipId))
            gone << QString::number(slipId);
        else if (busy.contains(slipId))
            taken << names.value(slipId);
    }
    const auto refuse = [&] {
        if (slipsChanged)
            *slipsChanged = true;
        QStringList lines;
        if (!taken.isEmpty())
            lines << (taken.size() == 1 ? QCoreApplication::translate("BookingStepStore",
                                                                      "Another reservation has just booked slip %1 for "
                                                                      "these dates.")
                                        : QCoreApplication::translate(
                                              "BookingStepStore", "Another reservation has just booked slips %1 for "
                                                                  "these dates."))
                         .arg(taken.join(QStringLiteral(", ")));
        if (!gone.isEmpty())
            lines << QCoreApplication::translate("BookingStepStore",
                                                 "A slip that was chosen has been removed from the marina.");
        lines << QCoreApplication::translate("BookingStepStore",
                                             "Nothing was saved. The list of available slips has been refreshed; "
                                             "please choose again.");
        return fail(error, lines.join(QLatin1Char('\n')));
    };
    if (!taken.isEmpty() || !gone.isEmpty())
        return refuse();

    if (!db.exec(QStringLiteral("DELETE FROM bookingslip WHERE bookingid = ?"), {bookingId}, error))
        return false;
    // The reason goes in before the links: the book checks each link against it.
    if (fit && !db.exec(QStringLiteral("UPDATE booking SET FitOverride = ?, BoatID = ? WHERE id = ?"),
                        {typed(fit->fitOverride.trimmed()), boatValue(fit->boatId), bookingId}, error))
        return false;
    for (qint64 slipId : std::as_const(chosen)) {
        QString failure;
        if (db.insert(QStringLiteral("bookingslip"), {{"BookingID", bookingId}, {"SlipID", slipId}}, nullptr, &failure))
            continue;
        // On a server another desk's booking of the slip may still have been open when the slips
        // were checked: the database refuses the second one when the first is saved.
        if (failure == Database::doubleBookingMessage()) {
            taken << names.value(slipId);
            return refuse();
        }
        return fail(error, failure);
    }
    return renewHold(db, bookingId, error) && tx.commit(error);
}

bool BookingStepStore::setBoat(Database& db, qint64 bookingId, qint64 boatId, QString* error) {
    return db.exec(QStringLiteral("UPDATE booking SET BoatID = ? WHERE id = ?"), {boatValue(boatId), bookingId}, error);
}

bool BookingStepStore::loadCustomerStep(Database& db, qint64 bookingId, CustomerStep* step, QString* error) {
    Query q = db.query(QStringLiteral("SELECT noadults, nokids, customerid, slipconfirmationnumber,"
                                      " guestconfirmationnumber, powerrequirements FROM booking WHERE id = ?"),
                       {bookingId});
    if (!readBooking(q, error))
        return false;
    CustomerStep& s = *step;
    s.adults = NullToEmpty(q.value(QStringLiteral("noadults")));
    s.children = NullToEmpty(q.value(QStringLiteral("nokids")));
    s.slipConfirmationNumber = q.text(QStringLiteral("slipconfirmationnumber"));
    s.guestConfirmationNumber = q.text(QStringLiteral("guestconfirmationnumber"));
    s.powerRequirements = q.text(QStringLiteral("powerrequirements"));
    s.customerId = q.id(QStringLiteral("customerid"));
    bool held = false;
    if (!BookingHolds::isHeld(db, bookingId, &held, error))
        return false;
    if (held && s.slipConfirmationNumber.isEmpty()) {
        if (!BookingHolds::proposedNumber(db, &s.proposedNumber, error))
            return false;
        s.slipConfirmationNumber = s.proposedNumber;
    }
    return readLinkedCustomer(db, s.customerId, &s.customer, &s.customerFound, error);
}

bool BookingStepStore::saveCustomerStep(Database& db, qint64 bookingId, const CustomerStep& step, QString* error) {
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    if (!bookingExists(db, bookingId, error))
        return false;
    // The number shown but not changed is left for the book to give at confirmation: another desk
    // may confirm a booking first and take it. A number typed by hand must be the booking's own.
    const QString number = !step.proposedNumber.isEmpty() && step.slipConfirmationNumber == step.proposedNumber
                               ? typed({})
                               : typed(step.slipConfirmationNumber);
    // A number the booking already has is kept as it is, even one an older book gave twice.
    QVariant stored;
    if (!db.scalar(QStringLiteral("SELECT SlipConfirmationNumber FROM booking WHERE id = ?"), {bookingId}, &stored,
                   error))
        return false;
    qint64 owner = 0;
    if (number != stored.toString() && !BookingHolds::numberOwner(db, number, bookingId, &owner, error))
        return false;
    if (owner != 0)
        return fail(error, QCoreApplication::translate("BookingStepStore",
                                                       "The slip confirmation number %1 is already used by booking %2.")
                               .arg(number, QString::number(owner)));
    if (!db.exec(QStringLiteral("UPDATE booking SET noadults = ?, nokids = ?, slipconfirmationnumber = ?,"
                                " guestconfirmationnumber = ?, powerrequirements = ? WHERE id = ?"),
                 {SafeNumberText(step.adults), SafeNumberText(step.children), number,
                  typed(step.guestConfirmationNumber), typed(step.powerRequirements), bookingId},
                 error))
        return false;

    QVariant linked;
    if (!db.scalar(QStringLiteral("SELECT customerid FROM booking WHERE id = ?"), {bookingId}, &linked, error))
        return false;
    const qint64 customerId = linked.toLongLong();
    QVariant rows;
    if (customerId != 0 &&
        !db.scalar(QStringLiteral("SELECT count(*) FROM customer WHERE ID = ?"), {customerId}, &rows, error))
        return false;
    if (rows.toLongLong() > 0) {
        if (!CustomerStore::update(db, customerId, step.customer, error))
            return false;
    } else if (!CustomerStore::add(db, step.customer, bookingId, nullptr, error)) {
        // No customer yet, or the linked one was deleted meanwhile: what was typed becomes a new
        // customer, linked to the booking, rather than being lost in an update of nothing.
        return false;
    }
    return renewHold(db, bookingId, error) && tx.commit(error);
}

bool BookingStepStore::confirmBooking(Database& db, qint64 bookingId, QString* number, QString* error) {
    return BookingHolds::confirm(db, bookingId, number, error);
}

bool BookingStepStore::renewHold(Database& db, qint64 bookingId, QString* error) {
    return BookingHolds::renew(db, bookingId, Clock::now(), error);
}

bool BookingStepStore::linkCustomer(Database& db, qint64 bookingId, qint64 customerId, QString* error) {
    Transaction tx(db);
    if (!tx.ok())
        return fail(error, tx.error());
    if (!db.exec(QStringLiteral("UPDATE booking SET customerid = ? WHERE id = ?"), {customerId, bookingId}, error))
        return false;
    return tx.commit(error);
}

bool BookingStepStore::loadConfirmation(Database& db, qint64 bookingId, BookingConfirmation* confirmation,
                                        QString* error) {
    Query q =
        db.query(QStringLiteral("SELECT notes, customerid, noadults, nokids, FromDate, ToDate, BoatID, FitOverride"
                                " FROM Booking WHERE ID = ?"),
                 {bookingId});
    if (!readBooking(q, error))
        return false;
    BookingConfirmation& c = *confirmation;
    c.notes = q.text(QStringLiteral("notes"));
    c.from = SqlDateTime::fromSql(q.value(QStringLiteral("FromDate")));
    c.to = SqlDateTime::fromSql(q.value(QStringLiteral("ToDate")));
    c.adults = NullToEmpty(q.value(QStringLiteral("noadults")));
    c.children = NullToEmpty(q.value(QStringLiteral("nokids")));
    c.fitOverride = q.text(QStringLiteral("FitOverride"));
    if (!readBoat(db, q.id(QStringLiteral("BoatID")), &c.boat, &c.hasBoat, error))
        return false;
    c.customerId = q.id(QStringLiteral("customerid"));
    return readLinkedCustomer(db, c.customerId, &c.customer, &c.hasCustomer, error);
}

bool BookingStepStore::saveNotes(Database& db, qint64 bookingId, const QString& notes, QString* error) {
    return db.exec(QStringLiteral("UPDATE booking SET notes = ? WHERE id = ?"), {typed(notes), bookingId}, error);
}
