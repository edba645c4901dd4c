#pragma once

#include "booking/BookingStepStore.h"

#include <QWidget>

class LinkLabel;
class QLabel;

// Step 4 of the booking wizard (picConfirm): the booking as stored, with a link that writes to
// the customer.
class ConfirmPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfirmPage(QWidget* parent = nullptr);

    // The booking as stored; its boat in the marina's unit `unit`. A booking without a boat shows
    // the measures typed for it, when there are any.
    void showConfirmation(const BookingConfirmation& confirmation, const QString& unit, const BoatSize& typed = {});

signals:
    void emailClicked();

private:
    QLabel* m_dates;
    QLabel* m_contact;
    LinkLabel* m_email;
    QLabel* m_adultsChildren;
    QLabel* m_boat;
    QLabel* m_fitReason;
};
