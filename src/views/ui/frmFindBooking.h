#pragma once

#include "context/BookView.h"

#include <QDate>
#include <QDialog>

class AppContext;
class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

// Find Booking: search by arrival and departure day, list the matches, pick one. The chosen booking
// is the window's answer (chosenBookingId). The window starts with only
// the criteria and buttons and grows to show the results after the first search.
class frmFindBooking : public QDialog, public BookView {
    Q_OBJECT
public:
    explicit frmFindBooking(AppContext& context, QWidget* parent = nullptr);

    // The booking picked with View/Edit; 0 when the window closed without a choice.
    qint64 chosenBookingId() const { return m_chosen; }

    // Lays out the result columns for the window's present width.
    void DoResize();

    // Lists the last search again, keeping the selected line.
    void reload() override;
    void releaseDatabase() override {}

protected:
    // A booking listed changed or went, a booking now stays on the days searched, or the
    // customer of a listed booking changed (the names are shown).
    bool refreshFor(const BookChanges& changes) override;

private:
    void cmdOk_Click();
    // Lists the bookings arriving on arrive and departing on depart (an invalid date is no
    // condition); the line of keepId is selected when it is listed, else the first. False (after
    // telling the operator) when the search failed; the lines of the last search then stay.
    bool search(const QDate& arrive, const QDate& depart, qint64 keepId);
    void cmdEditCustomer_Click();
    void expand();

    AppContext& m_ctx;
    qint64 m_chosen = 0;
    QCheckBox* m_chkArrive = nullptr;
    QDateEdit* m_dtArrive = nullptr;
    QCheckBox* m_chkDepart = nullptr;
    QDateEdit* m_dtDepart = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdEditCustomer = nullptr;
    QTableWidget* m_gres = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_lblTotalCustomers = nullptr;
    bool m_expanded = false;
    // The criteria of the lines shown: another desk's change lists them again.
    bool m_searched = false;
    QDate m_searchedArrive;
    QDate m_searchedDepart;
};
