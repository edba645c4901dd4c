#pragma once

#include <QString>

class frmMain;

// Customer commands of the main window's menus and toolbar.
namespace CustomerCommands {
// Customers > Find Customer..., the toolbar's Find button and its "Customer..." entry.
void FindCustomer(frmMain& main);
// The booking wizard's customer search: the picker opens with these names already searched.
// Returns the chosen customer's id, or -1 when the picker was closed without a choice
// (also left in the context's PickedCustomerId).
qint64 PickCustomer(frmMain& main, const QString& firstName, const QString& lastName);
} // namespace CustomerCommands
