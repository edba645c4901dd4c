#include "views/ui/SimpleCalendarPanel.h"

#include "context/AppContext.h"
#include "context/ShownForms.h"
#include "context/ui/PlainItemDelegate.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/CalendarDateEntry.h"
#include "platform/ui/MessageBox.h"
#include "views/ChangeReach.h"
#include "views/SimpleCalendarDay.h"
#include "views/SimpleCalendarModel.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Column widths of 1600 and 1440 twips at 15 twips a pixel, the times a little wider so that
// "Departure Time" fits its heading in today's fonts; the name column takes the rest.
constexpr int kSlipsWidth = 107;
constexpr int kTimeWidth = 112;
// Rows of 300 twips.
constexpr int kRowHeight = 22;
} // namespace

SimpleCalendarPanel::SimpleCalendarPanel(AppContext& context, QWidget* parent)
    : ViewPanel(QStringLiteral("picArrivals"), tr("Simple Calendar"), QStringLiteral("Label1_8"), parent),
      m_ctx(context), m_model(new SimpleCalendarModel(this)) {
    auto* body = new QHBoxLayout;
    contentLayout()->addLayout(body, 1);

    dtCalendar = new QCalendarWidget(this);
    dtCalendar->setObjectName(QStringLiteral("dtCalendar"));
    dtCalendar->setToolTip(tr("View the arrivals and departures on the selected date."));
    dtCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    dtCalendar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The day grid inside speaks the date; the calendar around it is named too, for when it is the
    // one a screen reader is told has the focus.
    Accessibility::setName(dtCalendar, tr("Calendar"));
    // A click on a day hands the keyboard to the list (below); taking it first for the calendar
    // would only redraw both grids twice on every click. Tab and the calendar's own keys still
    // reach it.
    m_days = dtCalendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (m_days)
        m_days->setFocusPolicy(Qt::TabFocus);
    CalendarDateEntry::install(dtCalendar, m_days, ShownForms::shortDate());
    nameCalendar();
    auto* left = new QVBoxLayout;
    left->addWidget(dtCalendar);
    left->addStretch(1);
    body->addLayout(left);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    auto* top = new QHBoxLayout;
    auto* listLabel = new QLabel(tr("Reservation list:"), this);
    listLabel->setObjectName(QStringLiteral("lblReservationList"));
    top->addWidget(listLabel);
    top->addStretch(1);
    auto* sortLabel = new QLabel(tr("Sort by:"), this);
    sortLabel->setObjectName(QStringLiteral("lblSortBy"));
    top->addWidget(sortLabel);
    cboSimpleCalSort = new QComboBox(this);
    cboSimpleCalSort->setObjectName(QStringLiteral("cboSimpleCalSort"));
    // The choice is read back by its key, which stays English whatever the list shows.
    cboSimpleCalSort->addItem(tr("Time"), QStringLiteral("Time"));
    cboSimpleCalSort->addItem(tr("Name"), QStringLiteral("Name"));
    cboSimpleCalSort->addItem(tr("Slip"), QStringLiteral("Slip"));
    cboSimpleCalSort->setCurrentIndex(0);
    Accessibility::nameComboBox(cboSimpleCalSort, tr("Sort by"));
    top->addWidget(cboSimpleCalSort);
    right->addLayout(top);

    gArrivals = new QTableView(this);
    gArrivals->setObjectName(QStringLiteral("gArrivals"));
    gArrivals->setModel(m_model);
    gArrivals->setItemDelegate(new PlainItemDelegate(gArrivals));
    gArrivals->setSelectionBehavior(QAbstractItemView::SelectRows);
    gArrivals->setSelectionMode(QAbstractItemView::SingleSelection);
    gArrivals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A table keeps Tab for its cells by default, and the buttons under the list could never be reached.
    gArrivals->setTabKeyNavigation(false);
    gArrivals->setWordWrap(false);
    gArrivals->verticalHeader()->hide();
    gArrivals->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gArrivals->verticalHeader()->setDefaultSectionSize(kRowHeight);
    QHeaderView* header = gArrivals->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionResizeMode(SimpleCalendarModel::NameColumn, QHeaderView::Stretch);
    for (int column : {int(SimpleCalendarModel::SlipsColumn), int(SimpleCalendarModel::ArrivalColumn),
                       int(SimpleCalendarModel::DepartureColumn)})
        header->setSectionResizeMode(column, QHeaderView::Interactive);
    header->resizeSection(SimpleCalendarModel::SlipsColumn, kSlipsWidth);
    header->resizeSection(SimpleCalendarModel::ArrivalColumn, kTimeWidth);
    header->resizeSection(SimpleCalendarModel::DepartureColumn, kTimeWidth);
    right->addWidget(gArrivals, 1);
    Accessibility::setCaption(listLabel, gArrivals);
    gArrivals->setAccessibleDescription(tr("Enter shows the summary of the selected reservation."));
    Accessibility::openOnEnter(gArrivals, [this] { showSummary(); });

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("picSimpleCalButBar"));
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto addButton = [this, bar, buttons](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, bar);
        button->setObjectName(QString::fromUtf8(name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    cmdAddReservation = addButton("cmdAddReservation", tr("Add Reservation"));
    cmdViewDetails = addButton("cmdViewDetails", tr("Edit Reservation"));
    cmdSimpleCalShowSummary = addButton("cmdSimpleCalShowSummary", tr("Show Summary"));
    cmdSimpleCalShowSummary->setToolTip(tr("Display details of the selected booking."));
    cmdSimpleCalCancel = addButton("cmdSimpleCalCancel", tr("Cancel Reservation"));
    right->addWidget(bar);

    // The calendar announces every change of its date, by mouse or by key; setDate() keeps
    // quiet, as its callers rebuild the list themselves. A click on a new day arrives as both a
    // change and a click: the list is read once.
    connect(dtCalendar, &QCalendarWidget::selectionChanged, this, [this] {
        nameCalendar();
        RefreshSimpleCalendar();
        m_dayJustListed = true;
        QTimer::singleShot(0, this, [this] { m_dayJustListed = false; });
    });
    // A click on a day also hands the keyboard to the list; clicking the day already shown reads it afresh.
    connect(dtCalendar, &QCalendarWidget::clicked, this, [this](const QDate&) {
        if (!m_dayJustListed)
            RefreshSimpleCalendar();
        m_dayJustListed = false;
        gArrivals->setFocus();
    });
    connect(cboSimpleCalSort, &QComboBox::activated, this, [this] { RefreshSimpleCalendar(); });
    connect(gArrivals, &QAbstractItemView::doubleClicked, this, [this] { showSummary(); });
    connect(cmdAddReservation, &QPushButton::clicked, this, &SimpleCalendarPanel::addRequested);
    connect(cmdViewDetails, &QPushButton::clicked, this, [this] { editReservation(); });
    connect(cmdSimpleCalShowSummary, &QPushButton::clicked, this, [this] { showSummary(); });
    connect(cmdSimpleCalCancel, &QPushButton::clicked, this, [this] { cancelReservation(); });
}

void SimpleCalendarPanel::RefreshSimpleCalendar() {
    QList<SimpleCalendarLine> lines;
    QString error;
    if (m_ctx.hasDatabase() &&
        !SimpleCalendarDay::load(m_ctx.db(), dtCalendar->selectedDate(),
                                 SimpleCalendarDay::sortFromText(cboSimpleCalSort->currentData().toString()), &lines,
                                 &error)) {
        // The list keeps the last day it could read, and the calendar and the sort go back to
        // that day and order: an empty list or the "no reservations" line would say the day has
        // none, and another day's lines under this date would be worse.
        if (m_shownDate.isValid()) {
            const QSignalBlocker quietCalendar(dtCalendar);
            dtCalendar->setSelectedDate(m_shownDate);
            cboSimpleCalSort->setCurrentIndex(m_shownSort);
        }
        MessageBox::critical(this, tr("The reservations of this date could not be read.\n\n%1").arg(error));
        return;
    }
    m_shownDate = dtCalendar->selectedDate();
    m_shownSort = cboSimpleCalSort->currentIndex();
    m_model->setLines(std::move(lines));
    if (m_model->rowCount() > 0) {
        const QModelIndex first = m_model->index(0, 0);
        gArrivals->selectionModel()->setCurrentIndex(first,
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        gArrivals->scrollToTop();
    }
}

void SimpleCalendarPanel::refreshKeepingPlace() {
    const qint64 selected = selectedBookingId();
    const int scrolled = gArrivals->verticalScrollBar()->value();
    RefreshSimpleCalendar();
    for (int row = 0; selected != -1 && row < m_model->rowCount(); ++row) {
        if (m_model->rowValue(row) == selected) {
            gArrivals->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                                     QItemSelectionModel::Rows);
            break;
        }
    }
    gArrivals->verticalScrollBar()->setValue(scrolled);
}

bool SimpleCalendarPanel::refreshFor(const BookChanges& changes) {
    if (!m_ctx.hasDatabase() || !m_shownDate.isValid() || !changesReachDay(changes))
        return false;
    refreshKeepingPlace();
    return true;
}

bool SimpleCalendarPanel::changesReachDay(const BookChanges& changes) const {
    QSet<qint64> listed;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->rowValue(row) > 0)
            listed.insert(m_model->rowValue(row));
    const QSet<qint64> bookings = changes.bookingIds();
    const QSet<qint64> customers = changes.ids(QStringLiteral("customer"));
    if (changes.allBookings() || bookings.intersects(listed))
        return true;
    if (!listed.isEmpty() &&
        (changes.touches(QStringLiteral("slip")) || changes.wholeTable(QStringLiteral("customer"))))
        return true;
    if (bookings.size() + customers.size() + listed.size() > ChangeReach::kMostAsked)
        return true;
    // A failed read cannot tell: the day read again shows the reservations or says why not.
    bool reaches = false;
    if (!bookings.isEmpty() &&
        (!ChangeReach::bookingsStayWithin(m_ctx.db(), bookings, m_shownDate, m_shownDate, &reaches) || reaches))
        return true;
    return !customers.isEmpty() &&
           (!ChangeReach::bookingsOfCustomers(m_ctx.db(), listed, customers, &reaches) || reaches);
}

void SimpleCalendarPanel::setDate(const QDate& date) {
    const QSignalBlocker quiet(dtCalendar);
    dtCalendar->setSelectedDate(date);
    nameCalendar();
}

void SimpleCalendarPanel::nameCalendar() {
    // The day cells speak only their day number: the name carries the whole date chosen.
    if (m_days)
        Accessibility::setName(
            m_days, tr("Calendar, %1").arg(QLocale().toString(dtCalendar->selectedDate(), QLocale::LongFormat)),
            tr("Arrow keys choose the day; its reservations are listed beside the calendar."));
}

QDate SimpleCalendarPanel::date() const {
    return dtCalendar->selectedDate();
}

void SimpleCalendarPanel::focusCalendar() {
    dtCalendar->setFocus();
}

void SimpleCalendarPanel::focusList() {
    gArrivals->setFocus();
}

qint64 SimpleCalendarPanel::selectedBookingId() const {
    // The row the operator sees highlighted, not the view's current row: a click on the empty
    // space under the last line clears the highlight but leaves the current row where it was.
    const QModelIndexList rows = gArrivals->selectionModel()->selectedRows();
    return rows.size() == 1 ? m_model->rowValue(rows.first().row()) : -1;
}

bool SimpleCalendarPanel::checkSelection() {
    if (selectedBookingId() != -1)
        return true;
    MessageBox::information(
        this, tr("No reservation has been selected. Select a reservation from the Reservation List and try again."));
    return false;
}

void SimpleCalendarPanel::editReservation() {
    if (!checkSelection())
        return;
    emit editRequested(selectedBookingId());
}

void SimpleCalendarPanel::showSummary() {
    if (!checkSelection())
        return;
    emit summaryRequested(selectedBookingId());
}

void SimpleCalendarPanel::cancelReservation() {
    if (!checkSelection())
        return;
    const qint64 id = selectedBookingId();
    if (MessageBox::question(this, tr("Are you sure you want to cancel this booking?"),
                             MessageBox::Yes | MessageBox::No) != MessageBox::Yes)
        return;
    emit cancelRequested(id);
}
