#pragma once

class frmMain;

// Start-up from the main window's load to the first-run questions. False when the database
// could not be opened (the operator has been told); the program then ends.
bool RunStartup(frmMain& main);
