#pragma once

#include "customers/CustomerRecord.h"

#include <QString>

class Database;

// Reading and writing one customer row for the details dialog. Texts are stored as typed (an
// empty field stores empty text, not null); a null column reads as empty text.
namespace CustomerStore {
// False with an empty error when there is no such customer; false with the engine's message
// when the statement failed.
bool load(Database& db, qint64 customerId, CustomerRecord* record, QString* error = nullptr);

// Adds the customer and gives it the booking the wizard holds (bookingId 0: none), together or
// not at all.
bool add(Database& db, const CustomerRecord& record, qint64 bookingId, qint64* newId = nullptr,
         QString* error = nullptr);

// Writes every shown column of an existing customer. An id that names no customer changes nothing.
bool update(Database& db, qint64 customerId, const CustomerRecord& record, QString* error = nullptr);
} // namespace CustomerStore
