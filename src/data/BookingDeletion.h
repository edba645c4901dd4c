#pragma once

#include <QString>
#include <QtGlobal>

class Database;

// The one way a booking leaves the database: the booking row and every one of its slip links go
// together, in one transaction (or inside the caller's). A link left behind would keep a slip
// marked as booked by a booking that no longer exists. Customers are never touched here.
namespace BookingDeletion {
bool removeBooking(Database& db, qint64 bookingId, QString* error = nullptr);
// Every booking of the customer.
bool removeBookingsOfCustomer(Database& db, qint64 customerId, QString* error = nullptr);
// Every booking that uses the slip, with all of its links (also those to other slips).
bool removeBookingsUsingSlip(Database& db, qint64 slipId, QString* error = nullptr);
} // namespace BookingDeletion
