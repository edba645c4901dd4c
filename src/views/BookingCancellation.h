#pragma once

#include <QString>

class Database;

// Deleting a booking: the booking row and its slip links go together, in one transaction.
// The customer stays.
namespace BookingCancellation {
bool DoCancel(Database& db, qint64 bookingId, QString* error = nullptr);
}
