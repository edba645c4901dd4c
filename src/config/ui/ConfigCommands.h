#pragma once

class frmMain;

// Configuration commands of the main window's menus.
namespace ConfigCommands {
void ConfigureSlips(frmMain& main); // Configure > Slips...
void SlipNotes(frmMain& main);      // Bookings > Slip Notes...
} // namespace ConfigCommands
