#pragma once

#include "booking/BookingStepStore.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTimeEdit;

// Step 1 of the booking wizard (picBookingDates): arrival and departure, each a date picker and
// a time picker, the operator's name, and the boat: picked from the customer's boats when the
// booking's customer is known, or its length overall, beam and draft typed (empty: unknown).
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

    // The customer's boats to pick from; the list is hidden while the customer is not known.
    void setBoats(const QList<BoatRecord>& boats, bool customerKnown);
    // The unit the measures are typed in ("ft" or "m").
    void setUnit(const QString& unit);
    // Shows the boat: a boat of the list (its measures, not to be typed over), or none with the
    // measures given.
    void setBoat(qint64 boatId, const BoatSize& size);
    qint64 boatId() const;
    // The measures shown; false with the box's name in *which when one is no number at least 0.
    bool boatSize(BoatSize* size, QString* which = nullptr) const;

private:
    void boatPicked();

    QList<BoatRecord> m_boats;
    QComboBox* m_boat;
    QLabel* m_boatCaption;
    QLineEdit* m_loa;
    QLineEdit* m_beam;
    QLineEdit* m_draft;
    QList<QLabel*> m_units;
    QDateEdit* m_fromDate;
    QTimeEdit* m_fromTime;
    QDateEdit* m_toDate;
    QTimeEdit* m_toTime;
    QLineEdit* m_bookedBy;
};
