#pragma once

#include <QString>

class Database;
class QWidget;

// Deleting the selected customer as the operator meets it, in the customer list and in Find
// Customer: refused while the customer has future reservations, asked once when past
// reservations would go too, silent for a customer without bookings.
namespace CustomerDeletePrompt {
// Each window words the refusal its own way.
QString listRefusal();
QString findRefusal();

// True when the customer is gone. A row value of 0 or -1 (no customer) does nothing.
bool run(QWidget* parent, Database& db, qint64 customerId, const QString& refusal);
} // namespace CustomerDeletePrompt
