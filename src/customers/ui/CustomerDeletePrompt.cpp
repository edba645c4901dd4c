/*
 * Takes the operator through deleting a customer: it refuses when future bookings exist, asks when
 * past ones exist, then deletes. A failed count or deletion is shown through reportFailure and
 * ends the run with false. True means the customer is gone.
 */
#include "customers/ui/CustomerDeletePrompt.h"

#include "customers/CustomerDeletion.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>

namespace {
void reportFailure(QWidget* parent, const QString& error) {
    MessageBox::critical(
        parent,
        QCoreApplication::translate("CustomerDeletePrompt", "The customer could not be deleted.\n\n%1").arg(error));
}
} // namespace

namespace CustomerDeletePrompt {
// The two refusal texts differ only in their closing words; run shows whichever one the caller
// passes.
QString listRefusal() {
    return QCoreApplication::translate(
        "CustomerDeletePrompt", "This customer has future reservations and can not be deleted. To delete this customer "
                                "first delete all reservations in the future.");
}

QString findRefusal() {
    return QCoreApplication::translate(
        "CustomerDeletePrompt", "This customer has future reservations and can not be deleted. To delete this customer "
                                "first delete all their future reservations.");
}

bool run(QWidget* parent, Database& db, qint64 customerId, const QString& refusal) {
    // Ids -1 and 0 name no customer, so nothing is counted or shown.
    if (customerId == -1 || customerId == 0)
        return false;
    // Both counts use this one date, so they agree on what today is even if the clock passes
    // midnight between them.
    const QDate today = Clock::today();
    QString error;
    const qint64 future = CustomerDeletion::futureBookings(db, customerId, today, &error);
    if (future < 0) {
        reportFailure(parent, error);
        return false;
    }
    // A single future booking stops the run before past bookings are counted.
    if (future > 0) {
        MessageBox::show(parent, refusal, MessageBox::Critical, MessageBox::Ok,
                         QCoreApplication::translate("CustomerDeletePrompt", "Can not delete customer."));
        return false;
    }
    const qint64 past = CustomerDeletion::pastBookings(db, customerId, today, &error);
    if (past < 0) {
        reportFailure(parent, error);
        return false;
    }
    // With no past bookings nothing is asked. No, Cancel and closing the box all keep the
    // customer.
    if (past > 0 &&
        MessageBox::question(
            parent,
            QCoreApplication::translate("CustomerDeletePrompt",
                                        "Deleting this customer will also remove all past reservations. This "
                                        "would affect historic reports. Are you sure you want to delete this "
                                        "customer?"),
            MessageBox::Yes | MessageBox::No | MessageBox::Cancel,
            QCoreApplication::translate("CustomerDeletePrompt", "Confirm customer deletion.")) != MessageBox::Yes)
        return false;
    if (!CustomerDeletion::deleteCustomer(db, customerId, &error)) {
        reportFailure(parent, error);
        return false;
    }
    return true;
}
} // namespace CustomerDeletePrompt
