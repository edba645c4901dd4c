#pragma once

#include "boats/BoatRecord.h"
#include "customers/CustomerRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Database;

// What the dates step shows and saves.
struct BookingDates {
    QString bookedBy;
    QDateTime from;
    QDateTime to;
    QString notes;         // shown with the dates, saved on its own
    qint64 customerId = 0; // the booking's customer, whose boats the step offers (0: none yet); read only
    qint64 boatId = 0;     // the booking's boat (0: none)
    BoatSize boat = {};    // the measures of that boat; empty when the booking has none
};

// What the slips step writes with the slips: the booking's boat and the reason it is kept in a
// slip it does not fit (empty when every slip fits).
struct SlipFit {
    qint64 boatId = 0;
    QString fitOverride;
};

// The customer step: the booking's party, numbers and power, and its customer.
struct CustomerStep {
    QString adults;   // as typed; made safe on saving
    QString children; // as typed; made safe on saving
    QString slipConfirmationNumber;
    // The number a hold without one is shown: the book gives the real one when the booking is
    // confirmed. Saved unchanged, the number stays to be given then.
    QString proposedNumber;
    QString guestConfirmationNumber;
    QString powerRequirements;
    qint64 customerId = 0;      // 0 while no customer is linked
    bool customerFound = false; // the linked customer's row exists
    CustomerRecord customer;
};

// One booking as the confirmation step and the booking summary show it.
struct BookingConfirmation {
    QString notes;
    QDateTime from;
    QDateTime to;
    QString adults;
    QString children;
    bool hasCustomer = false; // a linked customer whose row exists
    qint64 customerId = 0;
    CustomerRecord customer;
    bool hasBoat = false; // the booking names a boat (bookings made before boats name none)
    BoatRecord boat;
    QString fitOverride; // the reason the boat is kept in a slip it does not fit; empty when none
};

// Reading and saving the booking wizard's steps. Each save runs in one transaction: it happens
// whole or not at all, and on failure the engine's message comes back in error. A load returns
// false with an empty error when there is no such booking, and false with the engine's message
// when the read failed: a failed read is never taken for a missing booking.
class BookingStepStore {
public:
    // A new booking, held (see BookingHolds) until it is confirmed: today at the check-in time to
    // tomorrow at the check-out time, without a slip confirmation number yet. Expired holds go first.
    static bool createBooking(Database& db, const QDate& today, const QTime& checkin, const QTime& checkout,
                              qint64* newId, QString* error = nullptr);

    static bool loadDates(Database& db, qint64 bookingId, BookingDates* dates, QString* error = nullptr);
    // Writes operator and stay; in the same transaction drops the booking's slips that another
    // booking holds during the new stay, so a changed stay never leaves a slip booked twice.
    // The boat (dates.boatId) is written too when the booking's slips take it (they fit it, or the
    // booking has a reason); otherwise it waits for the slips step, which writes it with the slips.
    static bool saveDates(Database& db, qint64 bookingId, const BookingDates& dates, QString* error = nullptr);
    // Replaces the booking's slips by these (each at most once). A chosen slip that is no longer
    // there or that another booking now holds during the stay refuses the whole step, with
    // *slipsChanged set: the list the operator chose from is out of date.
    // With fit, the booking's boat and reason are written before the slips are linked, so the book
    // checks the new links against them (and refuses a slip the boat does not fit without a reason).
    static bool saveSlips(Database& db, qint64 bookingId, const QList<qint64>& slipIds, QString* error = nullptr,
                          bool* slipsChanged = nullptr, const SlipFit* fit = nullptr);
    // Names the boat in the booking; the book refuses a boat its slips do not fit without a reason.
    static bool setBoat(Database& db, qint64 bookingId, qint64 boatId, QString* error = nullptr);

    static bool loadCustomerStep(Database& db, qint64 bookingId, CustomerStep* step, QString* error = nullptr);
    // Party, numbers and power to the booking; the customer's row updated in place, or created
    // and linked when the booking has none (or its row has gone).
    static bool saveCustomerStep(Database& db, qint64 bookingId, const CustomerStep& step, QString* error = nullptr);
    static bool linkCustomer(Database& db, qint64 bookingId, qint64 customerId, QString* error = nullptr);

    static bool loadConfirmation(Database& db, qint64 bookingId, BookingConfirmation* confirmation,
                                 QString* error = nullptr);
    // Finish: a hold becomes a confirmed booking with its slip confirmation number (given now when it
    // has none), in one transaction. An edited booking stays as it is.
    static bool confirmBooking(Database& db, qint64 bookingId, QString* number = nullptr, QString* error = nullptr);
    // Keeps the hold from expiring while the wizard is in use.
    static bool renewHold(Database& db, qint64 bookingId, QString* error = nullptr);

    static bool saveNotes(Database& db, qint64 bookingId, const QString& notes, QString* error = nullptr);
};
