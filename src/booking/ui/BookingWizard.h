#pragma once

#include "boats/FitRule.h"
#include "booking/SlipAvailability.h"
#include "context/ui/ViewPanel.h"

#include <QList>

#include <functional>

class AppContext;
class Database;
class BookingDatesPage;
class ConfirmPage;
class CustomerStepPage;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class SlipGrid;

// The booking wizard view (picBooking): four steps on one panel, working directly on the
// booking row it holds. Every step is saved as the operator leaves it. A new booking is a hold
// until Confirm (see BookingHolds): its slips are kept from other desks, it shows nowhere as a
// booking, and the wizard renews it while it is on screen.
class BookingWizard : public ViewPanel {
    Q_OBJECT
public:
    // Asks the operator to pick a customer for the names typed; the chosen id, or -1 for none.
    using CustomerPicker = std::function<qint64(const QString& firstName, const QString& lastName)>;

    BookingWizard(AppContext& context, QWidget* parent);
    void setCustomerPicker(CustomerPicker picker) { m_pickCustomer = std::move(picker); }

    // Starts a new booking when none is in the wizard, then shows the current step.
    void AddBooking();
    // Takes an existing booking into the wizard at its first step.
    void EditBooking(qint64 bookingId);
    // The booking in the wizard (0 for none) and the step shown.
    qint64 bookingId() const { return m_bookingId; }
    int currentStep() const { return m_step; }
    // Loads the step's values from the database and shows its panel.
    void ShowBookingStep(int step);
    // Saves the step; false (after telling the operator) when nothing of it was saved.
    bool PerformBookingStep(int step);
    void ResetCustomerForm();
    // Main window load: back on step 0 with Back disabled.
    void ResetForLoad();
    // The current step's label bold, the others plain.
    void SetBookingStepLabel(int step);
    SlipGrid* lstSlips() const { return m_slips; }
    // On the slips step the free slips are read again: the operator's ticks stay on the slips
    // still free, and a ticked slip that is gone is named in the page. False when the wizard is
    // on another step (those keep what was typed; their slips are checked again when saved) or
    // the read failed.
    bool recheckSlips();

    // Main window load or a replaced book: back on step 0 (ResetForLoad).
    void reload() override { ResetForLoad(); }
    void releaseDatabase() override {}

signals:
    // The wizard has ended (confirmed, cancelled, or a booking could not be started): the day's
    // list is what the operator sees next, read afresh.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // In front on the slips step, a change of bookings, their slips or the slips: any of them
    // may take or free a slip (a booking gone frees its slips without a trace to read).
    bool refreshFor(const BookChanges& changes) override;

private:
    void buildButtons();
    void next();
    void back();
    void cancelBooking();
    void searchCustomer();
    void openEmail();
    void showSlipsStep();
    // The free slips for the booking: those the boat fits, closest first, or every free slip when
    // "Show all free slips" is ticked.
    bool readFreeSlips(QList<FreeSlip>* slips, QString* error);
    // The slips step's list read again for the check box, keeping the operator's ticks.
    void showAllToggled();
    // Step 1's boat and measures into the wizard; false (after telling the operator) when a
    // measure is no number.
    bool takeBoat();
    // The slips ticked that the boat does not fit, as "B3: too long" lines.
    QStringList tickedMisfits() const;
    // At Confirm: measures typed for a known customer become a boat of theirs when the operator
    // wants; a policy that ends before the departure warns. False when the booking is not to be
    // confirmed now.
    bool confirmBoat();
    void showPanel(QWidget* panel);
    void setNotes(qint64 bookingId, const QString& notes);
    // Stores notes typed but not yet saved (the box loses the focus, or the wizard moves on).
    void saveNotes();
    Database& db();
    // Moves the hold's expiry on while the wizard is on screen.
    void renewHold();

    AppContext& m_ctx;
    CustomerPicker m_pickCustomer;
    qint64 m_bookingId = 0;
    int m_step = 0;
    QList<QLabel*> m_stepLabels;
    QPlainTextEdit* m_notes = nullptr;
    qint64 m_notesBookingId = 0; // the booking whose notes the box shows
    QString m_notesStored;       // what that booking holds, so only a change is written
    QStackedWidget* m_steps = nullptr;
    BookingDatesPage* m_datesPage = nullptr;
    QWidget* m_slipsPage = nullptr;
    SlipGrid* m_slips = nullptr;
    QLabel* m_slipsTaken = nullptr; // says which ticked slips another desk has just taken
    CustomerStepPage* m_customerPage = nullptr;
    ConfirmPage* m_confirmPage = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_cancel = nullptr;
    QTimer* m_holdTimer = nullptr;
    QCheckBox* m_showAll = nullptr;
    // The boat of the booking in the wizard (0: none picked) and its measures, or the measures
    // typed for it: the book has no place for measures without a boat, so they are kept here
    // while the booking is in the wizard.
    qint64 m_boatFor = 0;
    qint64 m_boatId = 0;
    BoatSize m_boatSize;
    QString m_fitOverride; // the reason the booking holds
};
