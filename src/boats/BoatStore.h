#pragma once

#include "boats/BoatRecord.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class Database;

// Reading and writing boats (table boat), and the reads that the boats' windows and the booking
// wizard make of them. Every read returns false with the engine's message when it failed, so a
// window never takes a failed read for "no boat". Texts are stored as typed; a NULL text reads as
// empty, a NULL size as unknown.
namespace BoatStore {
// The boats of a customer, by name.
bool boatsOfCustomer(Database& db, qint64 customerId, QList<BoatRecord>* boats, QString* error = nullptr);
// False with an empty error when there is no such boat.
bool load(Database& db, qint64 boatId, BoatRecord* boat, QString* error = nullptr);
// Adds the boat (id 0; its new id is written into the record) or writes every column of an existing
// one. Refused with the reason for a type that is none of BoatRecord::types() or a size below 0.
// A boat's new measures are taken even where they leave a booking of it in a slip it no longer
// fits: see bookingsNoLongerFitting.
bool save(Database& db, BoatRecord* boat, QString* error = nullptr);
// The number of bookings that name the boat (cancelled ones included): such a boat is not removed.
bool bookingsOfBoat(Database& db, qint64 boatId, qint64* count, QString* error = nullptr);
// Removes a boat that no booking names; false with a sentence for the operator when one does.
bool remove(Database& db, qint64 boatId, QString* error = nullptr);
// Every boat of the customer, inside the caller's transaction (see CustomerDeletion).
bool removeBoatsOfCustomer(Database& db, qint64 customerId, QString* error = nullptr);

// A boat whose insurance runs out, with its owner, for the list that prints and exports.
// The name an owner goes by in the boats' lists: the person's name, else the business's.
QString ownerName(const QString& firstName, const QString& lastName, const QString& businessName);

struct InsuranceDue {
    BoatRecord boat;
    QString firstName;
    QString lastName;
    QString businessName;
    QString owner() const { return ownerName(firstName, lastName, businessName); }
};
// Boats whose policy expires from `from` to `days` days after it (both days included), soonest
// first, then by boat name. Boats with no expiry are not listed.
bool insuranceExpiring(Database& db, const QDate& from, int days, QList<InsuranceDue>* due, QString* error = nullptr);
// Whether the policy of the boat expires before the departure (*expiry gets the date). False
// with the engine's message when the read failed; *expires false for a boat without a known expiry.
bool policyExpiresBefore(Database& db, qint64 boatId, const QDateTime& departure, bool* expires, QDate* expiry,
                         QString* error = nullptr);

// A booking whose boat no longer fits one of its slips: its boat or the slip changed measures, or
// the marina its allowances, after it was booked.
struct MisfitBooking {
    qint64 bookingId = 0;
    QDateTime from;
    QDateTime to;
    qint64 boatId = 0;
    QString boatName;
    qint64 slipId = 0;
    QString slipName;
    QString customer; // ownerName of the booking's customer
    BoatSize boat;
    SlipSize slip;
};
// The bookings (holds and cancelled ones aside) that have not yet ended at `now`, whose boat does
// not fit one of their slips by the book's own rule and that carry no reason (FitOverride), by
// arrival, booking and slip. One row per booking and slip.
bool bookingsNoLongerFitting(Database& db, const QDateTime& now, QList<MisfitBooking>* bookings,
                             QString* error = nullptr);
} // namespace BoatStore
