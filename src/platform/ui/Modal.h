#pragma once

#include <functional>

class QDialog;

// Shows the program's own modal windows. In tests a queued handler acts inside the window
// (fills fields, presses buttons) while it is shown, instead of a blocking event loop.
class Modal {
public:
    using Handler = std::function<void(QDialog&)>;

    // Returns the dialog's result (QDialog::Accepted or Rejected).
    static int exec(QDialog& dialog);

    // Test hooks. In test mode a window shown with no handler queued is recorded as unexpected
    // and rejected at once.
    static void setTestMode(bool on);
    static bool testMode();
    static void enqueue(Handler handler);
    static int pending();
    static int unexpectedCount();
    static void clear();
};
