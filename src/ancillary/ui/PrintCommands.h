#pragma once

class QPrinter;
class QWidget;

// File > Page Setup... and File > Print... of the main window.
namespace PrintCommands {
// Page Setup opens on the system's default printer; what the operator confirms becomes the
// program's printer until it ends. Cancel changes nothing.
void DoPageSetup(QWidget* parent);
// The print dialog, then one page holding a picture of `view`, scaled to fit the printable area
// from its top-left corner. Cancel prints nothing and says nothing; a job that fails is not reported.
void DoPrint(QWidget* parent, QWidget* view);
// Draws the picture of `view` on the printer as one page. False when the printer could not start.
bool PrintView(QPrinter& printer, QWidget& view);
} // namespace PrintCommands
