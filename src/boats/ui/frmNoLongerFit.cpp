/*
 * Fills a modal list of the bookings whose boat no longer fits its slip, read by NoLongerFit::load
 * at the current time under the marina's fit limits. ShowIfAny reads the list first and opens the
 * window only when it has rows. Refresh rebuilds the table from m_rows, and each table row has the
 * same index as its entry in m_rows, so the selected row leads straight to its booking. Opening a
 * booking emits summaryRequested with the booking's id and then reads the list again if the window
 * is still open.
 */
#include "boats/ui/frmNoLongerFit.h"

#include "context/AppContext.h"
#include "context/MarinaSettings.h"
#include "platform/Clock.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmNoLongerFit::frmNoLongerFit(AppContext& context, QWidget* parent) : QDialog(parent), m_ctx(context) {
    setObjectName(QStringLiteral("frmNoLongerFit"));
    setWindowTitle(tr("Bookings That No Longer Fit"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    lblMessage = new QLabel(tr("The boats of these bookings no longer fit their slips. Open a booking to move it to "
                               "another slip or to give the reason it stays."),
                            this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);

    grdBookings = new QTableWidget(0, 7, this);
    grdBookings->setObjectName(QStringLiteral("grdBookings"));
    grdBookings->setHorizontalHeaderLabels(
        {tr("Booking"), tr("Customer"), tr("Boat"), tr("Slip"), tr("Arrival"), tr("Departure"), tr("What is wrong")});
    grdBookings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdBookings->setTabKeyNavigation(false);
    grdBookings->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdBookings->setSelectionMode(QAbstractItemView::SingleSelection);
    grdBookings->verticalHeader()->hide();
    grdBookings->verticalHeader()->setDefaultSectionSize(grdBookings->fontMetrics().height() + 8);
    grdBookings->horizontalHeader()->setStretchLastSection(true);
    grdBookings->setMinimumSize(1000, 220);
    Accessibility::setName(grdBookings, tr("Bookings that no longer fit"), tr("Enter opens the selected booking."));
    // Enter, a double click and the default button all go through cmdSummary_Click, so every way
    // of opening a booking follows the same checks and the same re-read.
    Accessibility::openOnEnter(grdBookings, [this] { cmdSummary_Click(); });
    connect(grdBookings, &QTableWidget::cellDoubleClicked, this, [this] { cmdSummary_Click(); });

    cmdSummary = new QPushButton(tr("&Open Booking..."), this);
    cmdSummary->setObjectName(QStringLiteral("cmdSummary"));
    cmdSummary->setDefault(true);
    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdSummary, &QPushButton::clicked, this, [this] { cmdSummary_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSummary);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(grdBookings, 1);
    layout->addLayout(buttons);
}

bool frmNoLongerFit::Refresh(QString* error) {
    const MarinaSettings& marina = m_ctx.marina();
    // The same limits pick the rows and write each row's problem text, so the text always matches
    // the test that listed the booking.
    const FitLimits limits = FitLimits::of(marina);
    const bool read = NoLongerFit::load(m_ctx.db(), Clock::now(), limits, &m_rows, error);
    // A failed read leaves no partial rows behind: the table and rowCount both show an empty list.
    if (!read)
        m_rows.clear();
    // Setting the count to zero first drops every item from the previous read before the new rows
    // are sized.
    grdBookings->setRowCount(0);
    grdBookings->setRowCount(int(m_rows.size()));
    const QLocale locale;
    for (int r = 0; r < m_rows.size(); ++r) {
        const NoLongerFit::Row& row = m_rows.at(r);
        // The cells follow the seven headers set in the constructor, so the problem text always
        // lands in the last, stretched column.
        const QStringList cells{QString::number(row.booking.bookingId),
                                row.booking.customer,
                                row.booking.boatName,
                                row.booking.slipName,
                                locale.toString(row.booking.from, QLocale::ShortFormat),
                                locale.toString(row.booking.to, QLocale::ShortFormat),
                                NoLongerFit::problem(row, limits, marina.sizeUnit)};
        for (int c = 0; c < cells.size(); ++c)
            grdBookings->setItem(r, c, new QTableWidgetItem(cells.at(c)));
        // A boat that breaks two lines of the rule needs more room than the column has.
        grdBookings->item(r, cells.size() - 1)->setToolTip(cells.last());
    }
    grdBookings->resizeColumnsToContents();
    // Selecting the first row gives currentRow a valid index, so Enter or the default button opens
    // that booking at once.
    if (!m_rows.isEmpty())
        grdBookings->selectRow(0);
    // The button is disabled when the list is empty, and cmdSummary_Click checks the row range on
    // its own as well.
    cmdSummary->setEnabled(!m_rows.isEmpty());
    return read;
}

bool frmNoLongerFit::ShowIfAny() {
    QString error;
    // The failure is shown over the parent because this window is not open yet. False means either
    // a failed read or an empty list.
    if (!Refresh(&error)) {
        MessageBox::critical(parentWidget(),
                             tr("The bookings that no longer fit their slips could not be read.\n\n%1").arg(error));
        return false;
    }
    if (m_rows.isEmpty())
        return false;
    Modal::exec(*this);
    return true;
}

void frmNoLongerFit::cmdSummary_Click() {
    const int row = grdBookings->currentRow();
    // currentRow is -1 when nothing is selected. The upper bound check also guards an index left
    // over from before a shorter re-read.
    if (row < 0 || row >= m_rows.size())
        return;
    emit summaryRequested(m_rows.at(row).booking.bookingId);
    if (!isVisible())
        return; // closed for the booking's edit
    // The summary may have moved the booking, given it a reason or cancelled it.
    QString error;
    // The window is still open here, so a failed re-read is reported over it, and the list is then
    // left empty.
    if (!Refresh(&error))
        MessageBox::critical(this,
                             tr("The bookings that no longer fit their slips could not be read.\n\n%1").arg(error));
}
