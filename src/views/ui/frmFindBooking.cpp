/*
 * A dialog that searches bookings by arrival day, departure day or both, lists the matches and
 * hands the picked booking's id to its caller through chosenBookingId after accept. The
 * constructor builds the criteria, a hidden results grid and the buttons. Start Search runs
 * search, which fills the grid and stores the criteria, and expand then reveals the grid once.
 * Each line carries its booking id in the name cell's Qt::UserRole data, which reload, refreshFor
 * and cmdEditCustomer_Click all read back. A change made elsewhere goes through refreshFor, which
 * runs the last search again only when the lines shown could be touched.
 */
#include "views/ui/frmFindBooking.h"

#include "booking/BookingText.h"
#include "context/AppContext.h"
#include "context/ShownForms.h"
#include "platform/Clock.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/DateTyping.h"
#include "platform/ui/MessageBox.h"
#include "views/ChangeReach.h"
#include "views/FindBooking.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Column widths of the results, 2400 and 1600 twips at 15 twips a pixel; a date column is
// widened when the locale's date and time need more.
constexpr int kNameWidth = 160;
constexpr int kDateWidth = 107;
constexpr int kExpandedHeight = 320;

// Formats a sample date and time with FindBooking::GeneralDate and measures it in the grid's font,
// adding 16 pixels of margin. It keeps the larger of that and kDateWidth, so a long locale format
// widens the column and a short one never narrows it below the floor.
int dateColumnWidth(const QWidget* grid) {
    const QString widest = FindBooking::GeneralDate(QDateTime(QDate(2024, 12, 28), QTime(12, 58, 58)));
    return qMax(kDateWidth, grid->fontMetrics().horizontalAdvance(widest) + 16);
}

// The short-date form drives the display, DateTyping's typed entry and the accessible hint alike,
// so all three agree.
QDateEdit* datePicker(QWidget* parent, const QString& name) {
    auto* picker = new QDateEdit(Clock::today(), parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    // Typed as every date of the program is shown.
    picker->setDisplayFormat(ShownForms::shortDate());
    DateTyping::install(picker);
    picker->setAccessibleDescription(Accessibility::typedDateHint(ShownForms::shortDate()));
    return picker;
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = {}) {
    auto* item = new QTableWidgetItem(text);
    if (alignment)
        item->setTextAlignment(alignment);
    return item;
}
} // namespace

frmFindBooking::frmFindBooking(AppContext& context, QWidget* parent) : QDialog(parent), m_ctx(context) {
    setObjectName(QStringLiteral("frmFindBooking"));
    setWindowTitle(tr("Find Booking"));
    setSizeGripEnabled(true);

    auto* criteria = new QGridLayout;
    auto* arriveLabel = new QLabel(tr("Arriving on:"), this);
    arriveLabel->setObjectName(QStringLiteral("lblArrive"));
    m_chkArrive = new QCheckBox(this);
    m_chkArrive->setObjectName(QStringLiteral("chkArrive"));
    m_dtArrive = datePicker(this, QStringLiteral("dtArrive"));
    auto* departLabel = new QLabel(tr("Departing on:"), this);
    departLabel->setObjectName(QStringLiteral("lblDepart"));
    m_chkDepart = new QCheckBox(this);
    m_chkDepart->setObjectName(QStringLiteral("chkDepart"));
    m_dtDepart = datePicker(this, QStringLiteral("dtDepart"));
    criteria->addWidget(arriveLabel, 0, 0);
    criteria->addWidget(m_chkArrive, 0, 1);
    criteria->addWidget(m_dtArrive, 0, 2);
    criteria->addWidget(departLabel, 1, 0);
    criteria->addWidget(m_chkDepart, 1, 1);
    criteria->addWidget(m_dtDepart, 1, 2);
    criteria->setColumnStretch(3, 1);
    Accessibility::setCaption(arriveLabel, m_dtArrive);
    Accessibility::setCaption(departLabel, m_dtDepart);
    Accessibility::setName(m_chkArrive, tr("Search by arrival date"));
    Accessibility::setName(m_chkDepart, tr("Search by departure date"));
    // Picking a date ticks its box, as the operator plainly means to search by it.
    connect(m_dtArrive, &QDateEdit::dateChanged, m_chkArrive, [this] { m_chkArrive->setChecked(true); });
    connect(m_dtDepart, &QDateEdit::dateChanged, m_chkDepart, [this] { m_chkDepart->setChecked(true); });

    m_gres = new QTableWidget(0, 5, this);
    m_gres->setObjectName(QStringLiteral("gres"));
    m_gres->setHorizontalHeaderLabels({tr("Name"), tr("Arriving"), tr("Departing"), tr("Boat"), QString()});
    m_gres->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gres->setTabKeyNavigation(false); // Tab goes on to the buttons
    m_gres->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gres->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gres->verticalHeader()->hide();
    m_gres->verticalHeader()->setDefaultSectionSize(m_gres->fontMetrics().height() + 8);
    m_gres->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Double-click and Enter take the same path as the View/Edit button, including its check for a
    // selected line.
    connect(m_gres, &QTableWidget::cellDoubleClicked, this, [this] { cmdEditCustomer_Click(); });
    Accessibility::setName(m_gres, tr("Bookings found"), tr("Enter opens the selected booking."));
    Accessibility::openOnEnter(m_gres, [this] { cmdEditCustomer_Click(); });

    m_label1 = new QLabel(tr("Total matches:"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_lblTotalCustomers = new QLabel(this);
    m_lblTotalCustomers->setObjectName(QStringLiteral("lblTotalCustomers"));
    auto* totals = new QHBoxLayout;
    totals->addWidget(m_label1);
    totals->addWidget(m_lblTotalCustomers);
    totals->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addLayout(criteria);
    left->addWidget(m_gres, 1);
    left->addLayout(totals);

    auto* picBut = new QWidget(this);
    picBut->setObjectName(QStringLiteral("picBut"));
    auto* buttons = new QVBoxLayout(picBut);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_cmdOk = new QPushButton(tr("&Start Search"), picBut);
    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    m_cmdOk->setDefault(true);
    m_cmdCancel = new QPushButton(tr("&Close"), picBut);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdEditCustomer = new QPushButton(tr("View/Edit Booking"), picBut);
    m_cmdEditCustomer->setObjectName(QStringLiteral("cmdEditCustomer"));
    buttons->addWidget(m_cmdOk);
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdEditCustomer);
    buttons->addStretch(1);
    connect(m_cmdOk, &QPushButton::clicked, this, &frmFindBooking::cmdOk_Click);
    // Another desk's bookings: the lines shown are listed again for the same criteria.
    connect(&m_ctx, &AppContext::databaseChanged, this, [this](const BookChanges& changes) { followChanges(changes); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdEditCustomer, &QPushButton::clicked, this, &frmFindBooking::cmdEditCustomer_Click);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(picBut);

    // Only the criteria and the buttons until the first search.
    m_gres->hide();
    m_label1->hide();
    m_lblTotalCustomers->hide();
    DoResize();
    resize(sizeHint().width(), sizeHint().height());
    if (parent)
        move(parent->window()->geometry().center() - rect().center());
}

// The name column stretches and the others can be resized by the operator. The grid's minimum
// width adds kNameWidth, four date widths (two date columns plus the double-width boat column),
// half a default section for the last column, and 4 pixels. With the date width at its floor of
// 107 and a default section of 30, that gives 160 + 428 + 15 + 4 = 607 pixels.
void frmFindBooking::DoResize() {
    QHeaderView* header = m_gres->horizontalHeader();
    // The name takes whatever width the dates leave.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    header->setSectionResizeMode(2, QHeaderView::Interactive);
    header->setSectionResizeMode(3, QHeaderView::Interactive);
    header->setSectionResizeMode(4, QHeaderView::Interactive);
    header->setMinimumSectionSize(20);
    const int dateWidth = dateColumnWidth(m_gres);
    m_gres->setColumnWidth(1, dateWidth);
    m_gres->setColumnWidth(2, dateWidth);
    m_gres->setColumnWidth(3, 2 * dateWidth);
    m_gres->setColumnWidth(4, header->defaultSectionSize() / 2);
    m_gres->setMinimumWidth(kNameWidth + 4 * dateWidth + header->defaultSectionSize() / 2 + 4);
}

// An unticked criterion goes to search as an invalid date, meaning no condition. keepId 0 selects
// the first match, and the grid appears only after a search that succeeded.
void frmFindBooking::cmdOk_Click() {
    const bool byArrival = m_chkArrive->isChecked();
    const bool byDeparture = m_chkDepart->isChecked();
    if (!byArrival && !byDeparture) {
        MessageBox::critical(this, tr("No criteria to search by has been entered. Please enter some "
                                      "details and try again."));
        return;
    }
    if (search(byArrival ? m_dtArrive->date() : QDate(), byDeparture ? m_dtDepart->date() : QDate(), 0))
        expand();
}

bool frmFindBooking::search(const QDate& arrive, const QDate& depart, qint64 keepId) {
    // Both the failure return and the success path restore this cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<FindBooking::Match> matches;
    QString error;
    if (!FindBooking::Search(m_ctx.db(), arrive, depart, &matches, &error)) {
        // The results of the last search stay: an empty list would say nothing matched.
        QApplication::restoreOverrideCursor();
        MessageBox::critical(this, tr("The bookings could not be searched.\n\n%1").arg(error));
        return false;
    }
    // The criteria are stored only after a successful read, so reload and refreshFor always repeat
    // a search that ran.
    m_searched = true;
    m_searchedArrive = arrive;
    m_searchedDepart = depart;
    m_gres->setUpdatesEnabled(false);
    m_gres->clearContents();
    m_gres->setRowCount(int(matches.size()));
    const Qt::Alignment dateAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    for (int row = 0; row < matches.size(); ++row) {
        const FindBooking::Match& m = matches.at(row);
        QTableWidgetItem* name = cell(m.name);
        // The booking id rides on the name cell; every later lookup of a line's booking reads
        // column 0's Qt::UserRole.
        name->setData(Qt::UserRole, m.id);
        m_gres->setItem(row, 0, name);
        m_gres->setItem(row, 1, cell(FindBooking::GeneralDate(m.arriving), dateAlignment));
        m_gres->setItem(row, 2, cell(FindBooking::GeneralDate(m.departing), dateAlignment));
        // The boat, and the reason it is kept in a slip it does not fit (in full in the tip).
        QStringList boat;
        if (m.hasBoat)
            boat << BookingText::boatLine(m.boat, m_ctx.marina().sizeUnit);
        if (!m.fitOverride.trimmed().isEmpty())
            boat << BookingText::fitReasonLine(m.fitOverride);
        // The cell shows the parts on one line joined by "; ", and the tip shows one part per
        // line. With no boat and no reason, both are empty.
        QTableWidgetItem* boatCell = cell(boat.join(QStringLiteral("; ")), dateAlignment);
        boatCell->setToolTip(boat.join(QLatin1Char('\n')));
        m_gres->setItem(row, 3, boatCell);
        m_gres->setItem(row, 4, cell(QString()));
    }
    m_lblTotalCustomers->setText(QString::number(matches.size()));
    m_gres->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    // This selects the line whose id is keepId, else the first line, else nothing. With ids 5, 9
    // and 12 listed, keepId 9 selects row 1, keepId 7 or 0 selects row 0, and an empty result
    // selects no line.
    int selected = matches.isEmpty() ? -1 : 0;
    for (int row = 0; keepId != 0 && row < matches.size(); ++row)
        if (matches.at(row).id == keepId)
            selected = row;
    if (selected >= 0)
        m_gres->selectRow(selected);
    return true;
}

// This does nothing before the first successful search or while no database is open. Otherwise it
// repeats the stored criteria, passing the id of the single selected line so that booking stays
// selected if it is still listed.
void frmFindBooking::reload() {
    if (!m_searched || !m_ctx.hasDatabase())
        return;
    const QModelIndexList rows = m_gres->selectionModel()->selectedRows();
    const QTableWidgetItem* item = rows.size() == 1 ? m_gres->item(rows.first().row(), 0) : nullptr;
    search(m_searchedArrive, m_searchedDepart, item ? item->data(Qt::UserRole).toLongLong() : 0);
}

// Returns whether the change can reach the lines shown, and reloads when it does. A change reaches
// at once when it covers the whole booking table, a listed booking, the whole customer table while
// lines are listed, or more ids than ChangeReach::kMostAsked. Otherwise the database is asked.
bool frmFindBooking::refreshFor(const BookChanges& changes) {
    if (!m_searched || !m_ctx.hasDatabase())
        return false;
    QSet<qint64> listed;
    for (int row = 0; row < m_gres->rowCount(); ++row)
        if (const QTableWidgetItem* item = m_gres->item(row, 0))
            listed.insert(item->data(Qt::UserRole).toLongLong());
    const QSet<qint64> bookings = changes.ids(QStringLiteral("booking"));
    const QSet<qint64> customers = changes.ids(QStringLiteral("customer"));
    // The count test caps the ids the queries below would be asked about. For example, 3 changed
    // bookings, 2 changed customers and 40 listed lines sum to 45, which is compared with
    // kMostAsked; past it, the list is reloaded without asking.
    bool reaches = changes.wholeTable(QStringLiteral("booking")) || bookings.intersects(listed) ||
                   (changes.wholeTable(QStringLiteral("customer")) && !listed.isEmpty()) ||
                   bookings.size() + customers.size() + listed.size() > ChangeReach::kMostAsked;
    // A booking found by its arrival or departure day stays on that day. A failed read cannot
    // tell: the search run again says why.
    if (!reaches && !bookings.isEmpty()) {
        QList<QDate> days;
        for (const QDate& day : {m_searchedArrive, m_searchedDepart})
            if (day.isValid())
                days << day;
        // On an empty list both are end iterators. The days.isEmpty() test in the next statement
        // comes first, so they are never dereferenced then.
        const auto [first, last] = std::minmax_element(days.cbegin(), days.cend());
        bool stays = true;
        // The list is reloaded when no day was searched, when the query fails, or when the query
        // reports a changed booking on the days searched. Only a successful query answering no
        // leaves the lines alone.
        reaches =
            days.isEmpty() || !ChangeReach::bookingsStayWithin(m_ctx.db(), bookings, *first, *last, &stays) || stays;
    }
    // A failed query counts as reaching. Otherwise the query's answer on whether the changed
    // customers own a listed booking decides.
    if (!reaches && !customers.isEmpty()) {
        bool theirs = true;
        reaches = !ChangeReach::bookingsOfCustomers(m_ctx.db(), listed, customers, &theirs) || theirs;
    }
    if (reaches)
        reload();
    return reaches;
}

void frmFindBooking::expand() {
    // Runs once; later searches leave the window as the operator has sized it.
    if (m_expanded)
        return;
    m_expanded = true;
    m_gres->show();
    m_label1->show();
    m_lblTotalCustomers->show();
    if (height() < kExpandedHeight)
        resize(width(), kExpandedHeight);
}

void frmFindBooking::cmdEditCustomer_Click() {
    // The line shown selected, not the grid's current cell, which stays behind when a click on
    // the empty space under the last line clears the highlight.
    const QModelIndexList rows = m_gres->selectionModel()->selectedRows();
    const QTableWidgetItem* item = rows.size() == 1 ? m_gres->item(rows.first().row(), 0) : nullptr;
    const qint64 id = item ? item->data(Qt::UserRole).toLongLong() : 0;
    if (id == 0) {
        MessageBox::critical(this, tr("No reservation has been selected. Select a reservation to to view "
                                      "or edit and try again."));
        return;
    }
    // Stored before accept so the caller can read it once the dialog has returned.
    m_chosen = id;
    accept();
}
