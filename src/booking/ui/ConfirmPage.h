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

    void showConfirmation(const BookingConfirmation& confirmation);

signals:
    void emailClicked();

private:
    QLabel* m_dates;
    QLabel* m_contact;
    LinkLabel* m_email;
    QLabel* m_adultsChildren;
};
