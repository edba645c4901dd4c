/*
 * Runs the boat checks Confirm makes before a booking is confirmed. It loads the booking's
 * confirmation data, may save typed measures as a new boat and link it to the booking, then warns
 * when the boat's insurance policy runs out before departure. Each failed read or write is shown
 * to the operator and returns false. A No to the insurance warning returns false, while declining
 * to save the typed measures goes on without a boat.
 */
#include "booking/ui/BoatAtConfirm.h"

#include "boats/BoatStore.h"
#include "booking/BookingStepStore.h"
#include "context/ShownForms.h"
#include "data/Transaction.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QLocale>

namespace BoatAtConfirm {

bool check(QWidget* parent, Database& db, qint64 bookingId, const BoatSize* typed, qint64* savedBoatId) {
    *savedBoatId = 0;
    BookingConfirmation booking;
    QString error;
    if (!BookingStepStore::loadConfirmation(db, bookingId, &booking, &error)) {
        // A booking gone meanwhile: the confirmation says so.
        if (error.isEmpty())
            return true;
        MessageBox::critical(
            parent, QCoreApplication::translate("BookingWizard", "The booking could not be read.\n\n%1").arg(error));
        return false;
    }
    qint64 boatId = booking.hasBoat ? booking.boat.id : 0;
    QString name = booking.boat.name;
    // The offer is made only when the booking names no boat, measures were typed and a customer is
    // known; otherwise name keeps the booked boat's name for the warning below.
    if (boatId == 0 && typed && booking.hasCustomer) {
        // A boat needs a name: the customer's Boat Name when there is one.
        name = booking.customer.boatName.trimmed();
        if (name.isEmpty())
            name = QCoreApplication::translate("BookingWizard", "Unnamed boat");
        const QString question =
            QCoreApplication::translate("BookingWizard",
                                        "Save the measures typed for this booking as a new boat of the customer, "
                                        "named \"%1\"?")
                .arg(name);
        if (MessageBox::question(parent, question, MessageBox::Yes | MessageBox::No) == MessageBox::Yes) {
            BoatRecord boat;
            boat.customerId = booking.customerId;
            boat.name = name;
            boat.loa = typed->loa;
            boat.beam = typed->beam;
            boat.draft = typed->draft;
            // The boat's save and its link to the booking commit together, so a failure leaves
            // neither; when the transaction never opened, its own error is shown instead of error.
            Transaction tx(db);
            if (!tx.ok() || !BoatStore::save(db, &boat, &error) ||
                !BookingStepStore::setBoat(db, bookingId, boat.id, &error) || !tx.commit(&error)) {
                MessageBox::critical(
                    parent, QCoreApplication::translate("BookingWizard", "The booking could not be saved.\n\n%1")
                                .arg(tx.ok() ? error : tx.error()));
                return false;
            }
            // boatId now names the new boat, so the policy check below runs for it as well.
            boatId = boat.id;
            *savedBoatId = boat.id;
        }
    }
    if (boatId == 0)
        return true;
    bool expires = false;
    QDate expiry;
    // The call fills expires and expiry; a failed read stops the confirmation rather than skipping
    // the warning.
    if (!BoatStore::policyExpiresBefore(db, boatId, booking.to, &expires, &expiry, &error)) {
        MessageBox::critical(
            parent, QCoreApplication::translate("BookingWizard", "The booking could not be read.\n\n%1").arg(error));
        return false;
    }
    if (!expires)
        return true;
    const QString warning =
        QCoreApplication::translate("BookingWizard",
                                    "The insurance policy of boat %1 expires on %2, before the departure.\n\n"
                                    "Confirm the booking anyway?")
            .arg(name, QLocale().toString(expiry, ShownForms::shortDate()));
    // Yes confirms despite the expiring policy; No leaves the booking unconfirmed.
    return MessageBox::question(parent, warning, MessageBox::Yes | MessageBox::No) == MessageBox::Yes;
}

} // namespace BoatAtConfirm
