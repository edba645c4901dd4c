#pragma once

#include "booking/BookingStepStore.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Step 3 of the booking wizard (picCustomer): the customer's details, the party and the
// booking's numbers, with the search button that picks an existing customer.
class CustomerStepPage : public QWidget {
    Q_OBJECT
public:
    explicit CustomerStepPage(QWidget* parent = nullptr);

    // The booking's own values and, when given, its customer's.
    void showStep(const CustomerStep& step);
    // Empty customer, 2 adults, 0 children; the numbers and power are left alone.
    void ResetCustomerForm();
    // The booking's own values of the step (the party, the numbers, power) as given, the
    // customer's left as shown.
    void setBookingValues(const CustomerStep& step);
    // Adults and children replaced by their leading numbers.
    void makeNumbersSafe();
    CustomerStep values() const;

    void setPostCodeWording(const QString& wording);
    QString firstName() const;
    QString lastName() const;
    QString email() const;
    void focusFirstName();
    void focusAdults();

signals:
    void searchRequested();

private:
    QLineEdit* addBox(const char* name);

    QLineEdit *m_firstName, *m_lastName, *m_businessName, *m_boatName, *m_address1, *m_address2, *m_city, *m_state,
        *m_country, *m_postCode, *m_phone, *m_email, *m_adults, *m_children, *m_slipConfirmation, *m_guestConfirmation,
        *m_power;
    QCheckBox* m_yachtClub;
    QLabel* m_postCodeLabel;
    QPushButton* m_search;
    QString m_proposedNumber; // the number shown for a hold that has none yet
};
