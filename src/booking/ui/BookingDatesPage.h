#pragma once

#include "booking/BookingStepStore.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QTimeEdit;

// Step 1 of the booking wizard (picBookingDates): arrival and departure, each a date picker and
// a time picker, and the operator's name.
class BookingDatesPage : public QWidget {
    Q_OBJECT
public:
    explicit BookingDatesPage(QWidget* parent = nullptr);

    void setDates(const BookingDates& dates);
    // The stay as the pickers show it: each date at the time of its time picker, to the second.
    BookingDates dates() const;
    // Departure after arrival.
    bool inOrder() const;
    void focusArrival();

private:
    QDateEdit* m_fromDate;
    QTimeEdit* m_fromTime;
    QDateEdit* m_toDate;
    QTimeEdit* m_toTime;
    QLineEdit* m_bookedBy;
};
