/*
 * Implements the two web booking menu commands. Configuring runs the wizard and, only when it
 * finished and stored, offers to make the page at once. Making the page asks for a file path and
 * hands it, the database and the current year to the page generator. It then reports each kind of
 * failure with its own message.
 */
#include "web/ui/WebCommands.h"

#include "context/AppContext.h"
#include "platform/Clock.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "web/BookingPageGenerator.h"
#include "web/ui/WebBookingWizard.h"

#include <QCoreApplication>

namespace WebCommands {

void ConfigureWebBookings(AppContext& ctx, QWidget* parent) {
    if (WebBookingWizard::Run(ctx, parent) != WebBookingWizard::Result::Finished)
        return;
    // No and Cancel both end here without writing a page.
    if (MessageBox::show(
            parent, QCoreApplication::translate("WebCommands", "Would you like to create a booking web page now?"),
            MessageBox::Question, MessageBox::Yes | MessageBox::No | MessageBox::Cancel) == MessageBox::Yes)
        CreateWebBookingsPage(ctx, parent);
}

void CreateWebBookingsPage(AppContext& ctx, QWidget* parent) {
    // No title and no suggested name. The save dialog asks before replacing a file and accepts
    // only a folder that exists; a name typed without extension is used as typed.
    const QString path =
        FileDialog::getSaveFileName(parent, QString(), QString(), QStringLiteral("HTML (*.html);;HTM (*.htm)"));
    // An empty path means the dialog was dismissed, so nothing is generated.
    if (path.isEmpty())
        return;
    QString error;
    switch (BookingPageGenerator::Generate(ctx.db(), path, Clock::today().year(), &error)) {
    case BookingPageGenerator::Result::Written:
    // A missing settings row passes without a message, as the wizard also does when the row is
    // missing.
    case BookingPageGenerator::Result::NoSettingsRow:
        break;
    case BookingPageGenerator::Result::ReadFailed:
        MessageBox::critical(
            parent,
            QCoreApplication::translate("WebCommands", "The web booking settings could not be read.\n\n%1").arg(error));
        break;
    case BookingPageGenerator::Result::AddressRefused:
        MessageBox::critical(parent, QCoreApplication::translate("WebCommands",
                                                                 "%1\n\nNothing was written. Choose another address "
                                                                 "with Configure Web Bookings.")
                                         .arg(error));
        break;
    // Shows the chosen path together with the generator's error text.
    case BookingPageGenerator::Result::WriteFailed:
        MessageBox::critical(
            parent, QCoreApplication::translate("WebCommands", "Unable to write to file %1.\n\n%2").arg(path, error));
        break;
    }
}

} // namespace WebCommands
