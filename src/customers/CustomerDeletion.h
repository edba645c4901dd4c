#pragma once

#include <QDate>
#include <QString>

class Database;

// The rules for deleting a customer, shared by the customer list and Find Customer.
namespace CustomerDeletion {
// Bookings of the customer that arrive, or depart, at or after the start of `today`: a stay that
// ends later today still counts. Such a customer is not deleted. -1 when the statement failed.
qint64 futureBookings(Database& db, qint64 customerId, const QDate& today, QString* error = nullptr);
// Bookings of the customer that arrived and departed before 23:59 of `today`: the operator is
// asked before these go. -1 when the statement failed.
qint64 pastBookings(Database& db, qint64 customerId, const QDate& today, QString* error = nullptr);
// Removes the customer's bookings with their slip links, its boats and then the customer, in one
// transaction: all of it or nothing.
bool deleteCustomer(Database& db, qint64 customerId, QString* error = nullptr);
} // namespace CustomerDeletion
