#pragma once

class AppContext;
class QWidget;

// Configuration commands of the main window's menus.
namespace ConfigCommands {
// Configure > Slips...; true when the operator pressed OK (slips, and with them bookings, may
// have been added or removed).
bool ConfigureSlips(AppContext& context, QWidget* parent);
// Bookings > Slip Notes...
void SlipNotes(AppContext& context, QWidget* parent);
} // namespace ConfigCommands
