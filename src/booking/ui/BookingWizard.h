#pragma once

#include "shell/ui/ViewPanel.h"

class AppContext;
class frmMain;

// The booking wizard view (picBooking): four steps on one panel.
class BookingWizard : public ViewPanel {
    Q_OBJECT
public:
    BookingWizard(AppContext& context, frmMain& main, QWidget* parent);

    // Starts a new booking when none is in the wizard, then shows the current step.
    void AddBooking();
    void ShowBookingStep(int step);
    bool PerformBookingStep(int step);
    void ResetCustomerForm();
    // Main window load: back on step 0 with Back disabled.
    void ResetForLoad();

private:
    AppContext& m_ctx;
    frmMain& m_main;
};
