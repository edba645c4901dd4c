#pragma once

#include "context/ui/ViewPanel.h"

#include <QDate>

class AppContext;
class QCalendarWidget;
class QComboBox;
class QPushButton;
class QTableView;
class SimpleCalendarModel;

// The simple calendar view (picArrivals): a month calendar and the reservations of its day, with
// buttons to add, edit, show or cancel the selected one.
class SimpleCalendarPanel : public ViewPanel {
    Q_OBJECT
public:
    SimpleCalendarPanel(AppContext& context, QWidget* parent);

    // Lists the reservations of the calendar's date in the chosen order and selects the first.
    void RefreshSimpleCalendar();
    // Reads the same day again (another desk changed it) with the operator's selected
    // reservation and scroll position kept where the reservation is still listed.
    void refreshKeepingPlace();
    // Sets the calendar's date without rebuilding the list (callers refresh afterwards).
    void setDate(const QDate& date);
    QDate date() const;
    void focusCalendar();
    void focusList();

    // The booking of the row shown selected; -1 when that is the placeholder line or no row is.
    qint64 selectedBookingId() const;
    SimpleCalendarModel* model() const { return m_model; }

    void reload() override { RefreshSimpleCalendar(); }
    // The lines are texts read before: nothing here reads the database later.
    void releaseDatabase() override {}

signals:
    void addRequested();
    void editRequested(qint64 bookingId);
    void summaryRequested(qint64 bookingId);
    // Asked after the operator confirmed it.
    void cancelRequested(qint64 bookingId);

protected:
    // Kept current even behind the other views (it is not read again when brought to the front):
    // reads the day again when a listed booking or its customer changed, when a changed booking
    // now stays on the day, or when a slip changed while bookings are listed.
    bool refreshFor(const BookChanges& changes) override;

private:
    bool changesReachDay(const BookChanges& changes) const;
    // The check before Edit, Show Summary and Cancel: false (after saying so) when no
    // reservation is selected.
    bool checkSelection();
    void nameCalendar();
    void editReservation();
    void showSummary();
    void cancelReservation();

    AppContext& m_ctx;
    // Set while a change of day is being handled, so that the click which made it does not
    // read the same day a second time.
    bool m_dayJustListed = false;
    // The day and sort order of the list on screen (the last good read).
    QDate m_shownDate;
    int m_shownSort = 0;
    SimpleCalendarModel* m_model;
    QCalendarWidget* dtCalendar;
    // The calendar's grid of days, inside it.
    QTableView* m_days = nullptr;
    QComboBox* cboSimpleCalSort;
    QTableView* gArrivals;
    QPushButton* cmdAddReservation;
    QPushButton* cmdViewDetails;
    QPushButton* cmdSimpleCalShowSummary;
    QPushButton* cmdSimpleCalCancel;
};
