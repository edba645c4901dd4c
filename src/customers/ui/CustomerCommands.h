#pragma once

#include <QString>

class AppContext;
class QWidget;

// Customer windows opened from the main window's commands and the booking wizard.
namespace CustomerCommands {
// Customers > Find Customer..., the toolbar's Find button and its "Customer..." entry. True when a
// customer's boat was measured anew meanwhile (bookings of it may no longer fit their slips).
bool FindCustomer(AppContext& context, QWidget* parent);
// The booking wizard's customer search: the picker opens with these names already searched.
// Returns the chosen customer's id, or -1 when the picker was closed without a choice.
qint64 PickCustomer(AppContext& context, QWidget* parent, const QString& firstName, const QString& lastName);
} // namespace CustomerCommands
