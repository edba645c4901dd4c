#include "booking/ui/BookingWizard.h"

#include "shell/AppContext.h"
#include "shell/ui/frmMain.h"

BookingWizard::BookingWizard(AppContext& context, frmMain& main, QWidget* parent)
    : ViewPanel(QStringLiteral("picBooking"), QStringLiteral("Booking"), QStringLiteral("Label1_14"), parent),
      m_ctx(context), m_main(main) {}

void BookingWizard::AddBooking() {}

void BookingWizard::ShowBookingStep(int) {}

bool BookingWizard::PerformBookingStep(int) { return true; }

void BookingWizard::ResetCustomerForm() {}

void BookingWizard::ResetForLoad() { m_ctx.CurrentBookingStep = 0; }
