/*
 * Draws the slip calendar: one row per day and one column per slip, buttons that move the first
 * day, a scroll bar that picks the first slip, and a colour key. read() is the only path to the
 * database. It measures how many days and slips fit, reads the slip count, the slips in view and
 * their booked cells, and only when all of these succeed hands them to the model and records the
 * day and slip shown. On failure, readFailed sets the first day and the scroll back to those
 * recorded values. Resizes go through fitToSize, which reads again only when the model lacks data
 * for the new size. Mouse, wheel and key events of the grid and its headings all pass through one
 * event filter.
 */
#include "views/ui/Calendar.h"

#include "context/ShownForms.h"
#include "data/Database.h"
#include "platform/Clock.h"
#include "platform/PaletteColours.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/MessageBox.h"
#include "views/CalendarWindow.h"
#include "views/CalendarWindowModel.h"
#include "views/ui/CalendarGrid.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
QLabel* legendSquare(QWidget* parent, const QString& name, const QColor& colour) {
    // A framed 16-pixel square filled through its palette's Window role; autoFillBackground makes
    // the label paint that role.
    auto* square = new QLabel(parent);
    square->setObjectName(name);
    square->setFixedSize(16, 16);
    square->setFrameShape(QFrame::Box);
    square->setAutoFillBackground(true);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, colour);
    square->setPalette(palette);
    return square;
}
} // namespace

Calendar::Calendar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Calendar"));
    // The model exists before the controls are built, because the grid is given it while it is
    // made.
    m_model = new CalendarWindowModel(this);
    buildControls();
}

Calendar::~Calendar() = default;

void Calendar::buildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(4);

    m_picBack = new QWidget(this);
    m_picBack->setObjectName(QStringLiteral("picBack"));
    auto* back = new QGridLayout(m_picBack);
    back->setContentsMargins(0, 0, 0, 0);
    back->setSpacing(0);

    m_up = new QToolButton(m_picBack);
    m_up->setObjectName(QStringLiteral("ScrollDateUp"));
    m_up->setArrowType(Qt::UpArrow);
    // Held down, the button repeats, and each repeat moves one day and reads again.
    m_up->setAutoRepeat(true);
    m_up->setToolTip(tr("Earlier"));
    Accessibility::setName(m_up, tr("Earlier day"), tr("Starts the calendar one day earlier."));
    connect(m_up, &QToolButton::clicked, this, [this] { moveFirstDay(-1); });

    m_heading = new QLabel(tr("Slips"), m_picBack);
    m_heading->setObjectName(QStringLiteral("lblHeading"));
    m_heading->setAlignment(Qt::AlignCenter);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);

    m_grid = new CalendarGrid(m_picBack);
    m_grid->setObjectName(QStringLiteral("g"));
    m_grid->setModel(m_model);
    // The grid never scrolls by itself: it holds only the rows and columns that fit, and other
    // days or slips come from reading again.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys walk the cells; Tab goes on to the next control.
    m_grid->setTabKeyNavigation(false);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::StrongFocus);
    Accessibility::setName(m_grid, tr("Slip calendar"),
                           tr("One row a day and one column a slip. Arrow keys move from cell to cell and "
                              "past the edges to other days and slips, Page Up and Page Down a page of "
                              "days; Enter opens the booking of the cell."));
    // With Ignored the grid takes whatever room the layout gives, and its content never makes the
    // control larger; fitNow counts cells from that size.
    m_grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QHeaderView* slips = m_grid->horizontalHeader();
    slips->setSectionResizeMode(QHeaderView::Fixed);
    slips->setDefaultSectionSize(SlipColumnWidth);
    slips->setMinimumSectionSize(SlipColumnWidth);
    slips->setSectionsClickable(false);
    slips->setFixedHeight(RowHeight);
    // Tracking makes moves over the slip heading arrive without a button held, so the name tip can
    // follow the pointer.
    slips->viewport()->setMouseTracking(true);
    slips->viewport()->installEventFilter(this);
    QHeaderView* dates = m_grid->verticalHeader();
    dates->setSectionResizeMode(QHeaderView::Fixed);
    dates->setDefaultSectionSize(RowHeight);
    dates->setMinimumSectionSize(RowHeight);
    dates->setSectionsClickable(false);
    dates->setDefaultAlignment(Qt::AlignCenter);
    // The date heading is filtered for the wheel, the grid's viewport for moves, resizes and the
    // wheel, and the grid itself for keys.
    dates->viewport()->installEventFilter(this);
    m_grid->viewport()->setMouseTracking(true);
    m_grid->viewport()->installEventFilter(this);
    m_grid->installEventFilter(this);
    // A double click reports the cell's booking id as the model gives it, including 0 for a free
    // cell.
    connect(m_grid, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit CalendarClick(m_model->bookingAt(index.row(), index.column())); });

    m_down = new QToolButton(m_picBack);
    m_down->setObjectName(QStringLiteral("ScrollDateDown"));
    m_down->setArrowType(Qt::DownArrow);
    m_down->setAutoRepeat(true);
    m_down->setToolTip(tr("Later"));
    Accessibility::setName(m_down, tr("Later day"), tr("Starts the calendar one day later."));
    connect(m_down, &QToolButton::clicked, this, [this] { moveFirstDay(1); });

    m_hscroll = new QScrollBar(Qt::Horizontal, m_picBack);
    m_hscroll->setObjectName(QStringLiteral("HScroll"));
    // The range stays 0 to 0 until the first read sets it from the slip count.
    m_hscroll->setRange(0, 0);
    // Every move of the bar reads again; the places that set the bar themselves block its signals
    // so no second read starts.
    connect(m_hscroll, &QScrollBar::valueChanged, this, [this] { read(); });

    // Row 0 holds the up button and the heading, row 1 the grid across both columns, and row 2 the
    // down button and the scroll bar; only row 1 and column 1 stretch.
    back->addWidget(m_up, 0, 0);
    back->addWidget(m_heading, 0, 1);
    back->addWidget(m_grid, 1, 0, 1, 2);
    back->addWidget(m_down, 2, 0);
    back->addWidget(m_hscroll, 2, 1);
    back->setRowStretch(1, 1);
    back->setColumnStretch(1, 1);
    outer->addWidget(m_picBack, 1);

    m_picKey = new QWidget(this);
    m_picKey->setObjectName(QStringLiteral("picKey"));
    auto* key = new QHBoxLayout(m_picKey);
    key->setContentsMargins(0, 0, 0, 0);
    key->addWidget(legendSquare(m_picKey, QStringLiteral("shpBooked"), PaletteColours::booked()));
    auto* booked = new QLabel(tr("Booked"), m_picKey);
    booked->setObjectName(QStringLiteral("lblBooked"));
    key->addWidget(booked);
    key->addSpacing(12);
    key->addWidget(legendSquare(m_picKey, QStringLiteral("shpAvailable"), PaletteColours::free()));
    auto* available = new QLabel(tr("Available"), m_picKey);
    available->setObjectName(QStringLiteral("lblAvailable"));
    key->addWidget(available);
    key->addSpacing(12);
    // A slip kept for a booking still being made: hatched in the grid, and so in the key.
    QLabel* heldSquare = legendSquare(m_picKey, QStringLiteral("shpHeld"), PaletteColours::free());
    QPalette heldPalette = heldSquare->palette();
    heldPalette.setBrush(QPalette::Window, CalendarWindowModel::heldBrush());
    heldSquare->setPalette(heldPalette);
    key->addWidget(heldSquare);
    auto* held = new QLabel(tr("Held"), m_picKey);
    held->setObjectName(QStringLiteral("lblHeld"));
    key->addWidget(held);
    auto* keyRow = new QHBoxLayout;
    keyRow->addStretch(1);
    keyRow->addWidget(m_picKey);
    outer->addLayout(keyRow);

    // The slip-name tip: a small panel of our own, shown at once as the pointer moves over a
    // heading (a system tip would wait and then stay put while the pointer moves on).
    m_picTooltip = new QFrame(this);
    m_picTooltip->setObjectName(QStringLiteral("picTooltip"));
    m_picTooltip->setFrameShape(QFrame::Box);
    m_picTooltip->setAutoFillBackground(true);
    // Transparent to the mouse, so the tip never catches the moves that should move or hide it.
    m_picTooltip->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette tipPalette = m_picTooltip->palette();
    tipPalette.setColor(QPalette::Window, tipPalette.color(QPalette::ToolTipBase));
    tipPalette.setColor(QPalette::WindowText, tipPalette.color(QPalette::ToolTipText));
    m_picTooltip->setPalette(tipPalette);
    m_lblTooltip = new QLabel(m_picTooltip);
    m_lblTooltip->setObjectName(QStringLiteral("lblTooltip"));
    // The label sits at 4,3 inside the frame, and showSlipTip makes the frame 8 and 6 pixels
    // larger, so the far sides get the same margin.
    m_lblTooltip->move(4, 3);
    m_picTooltip->hide();

    // Sized here once and again on every font change.
    sizeDateColumn();
    setMouseTracking(true);
    m_picBack->setMouseTracking(true);
    // The back panel and the control report moves too, so leaving the slip heading for any other
    // part hides the tip.
    m_picBack->installEventFilter(this);
}

int Calendar::dateColumnWidth() const {
    // The widest date of the form the column shows: two-digit days and months, every weekday.
    const QFontMetrics metrics(m_grid->verticalHeader()->font());
    int widest = 0;
    // Eight days in a row cover all seven weekdays, and these all have two-digit days and months,
    // so the widest bounds any date of that form.
    for (int day = 24; day <= 31; ++day)
        widest =
            qMax(widest, metrics.horizontalAdvance(QLocale().toString(QDate(2000, 12, day), ShownForms::shortDate())));
    // Room on both sides: twice the style's header margin plus two average characters.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + metrics.averageCharWidth() * 2;
    // The width never falls below DateColumnWidth.
    return qMax(int(DateColumnWidth), widest + margins);
}

void Calendar::sizeDateColumn() {
    const int width = dateColumnWidth();
    // The buttons sit above and below the date heading, so they take its width.
    m_up->setFixedWidth(width);
    m_down->setFixedWidth(width);
    m_grid->verticalHeader()->setFixedWidth(width);
    m_grid->setMinimumSize(width, 0);
}

void Calendar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        sizeDateColumn();
}

void Calendar::setConnection(Database* db) {
    m_db = db;
    // The model gets the database at once; Setup hands it over again.
    m_model->setDatabase(db);
}

void Calendar::Setup() {
    m_model->setDatabase(m_db);
    // Resets to today, ten slip columns and the first slip; the bar is silenced so that nothing is
    // read before a Refresh.
    m_firstDay = Clock::today();
    m_visibleSlipCols = 10;
    const QSignalBlocker block(m_hscroll);
    m_hscroll->setMinimum(0);
    m_hscroll->setValue(0);
}

QSize Calendar::fitNow() const {
    // Lay the control out first: a hidden view has not been given its size yet.
    if (layout())
        layout()->activate();
    if (m_picBack->layout())
        m_picBack->layout()->activate();
    // Counted from the grid's own size, which its layout has just set; the view itself would
    // only update its viewport later.
    const int width = m_grid->width() - m_grid->verticalHeader()->width() - 2 * m_grid->frameWidth();
    const int height = m_grid->height() - m_grid->horizontalHeader()->height() - 2 * m_grid->frameWidth();
    // Only whole columns and rows count, so any remainder smaller than one is dropped here and
    // left for fillWidth to share out.
    return QSize(qMax(0, width / SlipColumnWidth), qMax(0, height / RowHeight));
}

void Calendar::setScrollRange() {
    const QSignalBlocker block(m_hscroll);
    // For example, 25 slips with 10 in view give a range of 0 to 15 and a page of 10 slips; with
    // fewer slips than columns the range is 0 to 0.
    m_hscroll->setRange(0, qMax(0, m_slipCount - m_visibleSlipCols));
    m_hscroll->setPageStep(qMax(1, m_visibleSlipCols));
}

void Calendar::Refresh() {
    // A refresh asked for by the program may show a failure message again, even when the last read
    // failed too.
    m_failureShown = false;
    read();
}

bool Calendar::read() {
    // With no database or no first day yet, nothing is read and the picture stays as it was.
    if (!m_db || !m_firstDay.isValid())
        return false;
    const QSize fit = fitNow();
    CalendarWindow::Facts facts;
    QString error;
    if (!CalendarWindow::ReadFacts(*m_db, &facts, &error))
        return readFailed(error);
    // The columns shown are the slips that fit, capped at the slip count: 25 slips with room for
    // 12 give 12, while 8 slips give 8.
    const int visibleSlipCols = facts.slips > 0 && fit.width() > 0 ? qMin(facts.slips, fit.width()) : m_visibleSlipCols;
    const int days = fit.height();
    // The first slip is clamped so that the last page is full: with 25 slips and 12 columns, a bar
    // value of 20 reads from slip 13.
    const int first = qBound(0, m_hscroll->value(), qMax(0, facts.slips - visibleSlipCols));

    QList<CalendarWindow::Slip> slips;
    QVector<qint64> cells;
    QSet<qint64> held;
    // With no day rows or no slips nothing is read, and the model is handed empty lists.
    if (days > 0 && facts.slips > 0) {
        // Reads from the first slip as many as remain, at most the columns: 12 from slip 13 of 25.
        if (!CalendarWindow::ReadSlips(*m_db, first, qMin(visibleSlipCols, facts.slips - first), &slips, &error))
            return readFailed(error);
        QList<qint64> ids;
        ids.reserve(slips.size());
        for (const CalendarWindow::Slip& slip : slips)
            ids << slip.id;
        // Cells are asked for by slip id, starting at the first day for the days that fit; the
        // held set is filled by the same call.
        if (!CalendarWindow::BookedCells(*m_db, facts, m_firstDay, days, ids, &cells, &error, &held))
            return readFailed(error);
    }
    // Only a whole, good read replaces the picture.
    m_refreshed = true;
    m_failureShown = false;
    m_slipCount = facts.slips;
    // With no slips, or not even one column of room, the count of the last refresh stands.
    m_visibleSlipCols = visibleSlipCols;
    // One row more than the days, for the heading row, matching how the panel counts rows.
    m_rows = days + 1;
    m_shownDate = m_firstDay;
    setScrollRange();
    // Read after setting the range, because narrowing the range can lower the bar's value.
    m_shownFirstSlip = m_hscroll->value();
    // The model announces only what changed, and the grid draws only that: a refresh that finds
    // the window as it was draws nothing again.
    m_model->setWindow(m_db, m_firstDay, qMax(0, days), slips, cells, held);
    // Fitted to the room measured before the read, not to the columns actually loaded.
    fillWidth(fit.width());
    return true;
}

bool Calendar::readFailed(const QString& error) {
    // The grid keeps the days and slips of the last good read, and the first day and slip go
    // back to them, so what the headings say still matches the cells.
    if (m_shownDate.isValid())
        m_firstDay = m_shownDate;
    {
        const QSignalBlocker block(m_hscroll);
        m_hscroll->setValue(m_shownFirstSlip);
    }
    // Scrolling, resizing and the wheel read again and again; one message until a read succeeds.
    if (!m_failureShown) {
        m_failureShown = true;
        MessageBox::critical(this, tr("The calendar could not be read.\n\n%1").arg(error));
    }
    return false;
}

void Calendar::fitToSize() {
    // Runs on each resize of the grid's viewport, and does nothing before the first good read or
    // without a database.
    if (!m_refreshed || !m_db)
        return;
    const QSize fit = fitNow();
    const int days = fit.height();
    // The same column rule as read(), but from the stored slip count, so no database read is
    // needed.
    const int columns = m_slipCount > 0 && fit.width() > 0 ? qMin(m_slipCount, fit.width()) : m_visibleSlipCols;
    if (days == m_rows - 1 && columns == m_visibleSlipCols)
        return;
    const int first = m_hscroll->value();
    // More columns can push the first slip past the last full page: with 25 slips, first slip 18
    // and 10 columns, the most allowed is 15, so the window is read again.
    const bool firstSlipMoves = first > qMax(0, m_slipCount - columns);
    const bool moreDays = days > m_model->loadedDays();
    // The model keeps what it last loaded; only more days or more slips than that need a read.
    const bool moreSlips = qMin(columns, m_slipCount - first) > m_model->loadedSlips();
    if (firstSlipMoves || moreDays || moreSlips) {
        read();
        return;
    }
    m_rows = days + 1;
    m_visibleSlipCols = columns;
    setScrollRange();
    // A window no larger than what is loaded is shown from the model's data without reading.
    m_model->showPart(days, columns);
    fillWidth(fit.width());
}

void Calendar::fillWidth(int fittingColumns) {
    // When the slips outnumber the columns, the columns share out the room left over, so that
    // no strip narrower than a column stays empty; a few slips keep their own width.
    const bool fill = fittingColumns > 0 && m_slipCount >= fittingColumns;
    QHeaderView* header = m_grid->horizontalHeader();
    const QHeaderView::ResizeMode mode = fill ? QHeaderView::Stretch : QHeaderView::Fixed;
    // The mode is set only when it differs, on first use, or when the heading has no sections to
    // compare against.
    if (header->count() == 0 || header->sectionResizeMode(0) != mode || !m_fillSet) {
        header->setSectionResizeMode(mode);
        m_fillSet = true;
    }
}

void Calendar::moveFirstDay(int days) {
    // Zero days, or no first day yet, reads nothing.
    if (days == 0 || !m_firstDay.isValid())
        return;
    // The day moves before the read, and a failed read puts it back to the last day shown.
    m_firstDay = m_firstDay.addDays(days);
    read();
}

qint64 Calendar::CellBookingIds(int column, int row) const {
    // Column and row counted from 1 as the panel counts them, row 1 being the first day: (3, 1) is
    // model row 0, column 2.
    return m_model->bookingAt(row - 1, column - 1);
}

qint64 Calendar::ColumnSlipId(int column) const {
    return m_model->slipIdAt(column - 1);
}

void Calendar::showSlipTip(const QPoint& headerPos) {
    QHeaderView* header = m_grid->horizontalHeader();
    // The text comes from the heading of the column under the pointer; past the last column the
    // index is -1, the text is empty and the tip hides.
    const int section = header->logicalIndexAt(headerPos);
    const QString name =
        section < 0 ? QString() : m_model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    if (name.isEmpty()) {
        hideSlipTip();
        return;
    }
    m_lblTooltip->setText(tr("Slip name %1").arg(name));
    m_lblTooltip->adjustSize();
    m_picTooltip->resize(m_lblTooltip->width() + 8, m_lblTooltip->height() + 6);
    // Beside the pointer, a little left of it and just under it, kept inside the control.
    QPoint at = header->viewport()->mapTo(this, headerPos) + QPoint(-m_picTooltip->width() / 3, 18);
    at.setX(qBound(0, at.x(), qMax(0, width() - m_picTooltip->width())));
    at.setY(qBound(0, at.y(), qMax(0, height() - m_picTooltip->height())));
    m_picTooltip->move(at);
    m_picTooltip->show();
    // Raised above its siblings so that the grid and its headings never cover it.
    m_picTooltip->raise();
}

void Calendar::hideSlipTip() {
    m_picTooltip->hide();
}

void Calendar::mouseMoveEvent(QMouseEvent* event) {
    hideSlipTip();
    QWidget::mouseMoveEvent(event);
}

bool Calendar::eventFilter(QObject* watched, QEvent* event) {
    QHeaderView* slips = m_grid->horizontalHeader();
    QHeaderView* dates = m_grid->verticalHeader();
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == slips->viewport())
            showSlipTip(static_cast<QMouseEvent*>(event)->position().toPoint());
        else
            hideSlipTip();
        break;
    case QEvent::Leave:
        if (watched == slips->viewport())
            hideSlipTip();
        break;
    case QEvent::Resize:
        // A resize of the grid's viewport fits the rows and columns to the new room.
        if (watched == m_grid->viewport())
            fitToSize();
        break;
    case QEvent::Wheel:
        if (watched == m_grid->viewport() || watched == dates->viewport()) {
            // One day per notch of the wheel; fine-grained wheels add up to a notch first.
            m_wheelRest += static_cast<QWheelEvent*>(event)->angleDelta().y();
            // A standard notch is 120: a touchpad sending 40, 40 and 50 moves one day on the third
            // event and keeps 10 for the next.
            const int notches = m_wheelRest / 120;
            m_wheelRest -= notches * 120;
            // Turning the wheel away, a positive delta, goes to earlier days.
            moveFirstDay(-notches);
            // Taken here, so the view itself never scrolls on the wheel.
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (watched == m_grid) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
                // A page is the number of day rows: 8 rows move 7 days.
                const int page = qMax(1, m_rows - 1);
                keepCell([&] { moveFirstDay(key == Qt::Key_PageUp ? -page : page); });
                return true;
            }
            // Enter, Return and Space act like a double click on the current cell; with no current
            // cell the key is still taken.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                const QModelIndex cell = m_grid->currentIndex();
                if (cell.isValid())
                    emit CalendarClick(m_model->bookingAt(cell.row(), cell.column()));
                return true;
            }
            // Arrow keys that stay inside the grid fall through to the view's own cell navigation.
            if (stepPastEdge(key))
                return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs a move that changes the days or slips shown, then puts the current cell back at the same
// row and column; with no current cell it starts at the top left.
void Calendar::keepCell(const std::function<void()>& move) {
    const QModelIndex cell = m_grid->currentIndex();
    const int row = cell.isValid() ? cell.row() : 0;
    const int column = cell.isValid() ? cell.column() : 0;
    move();
    const QModelIndex again =
        m_model->index(qMin(row, m_model->rowCount() - 1), qMin(column, m_model->columnCount() - 1));
    // An empty model has no cell to make current.
    if (!again.isValid())
        return;
    // The same place now shows another day or slip: made current afresh, so that a screen reader
    // speaks the new cell.
    m_grid->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_grid->setCurrentIndex(again);
}

bool Calendar::stepPastEdge(int key) {
    const QModelIndex cell = m_grid->currentIndex();
    if (!cell.isValid())
        return false;
    // Arrows move the window only at an edge: Up on the first row goes a day earlier, Right on the
    // last column a slip later; otherwise the view moves the cell.
    switch (key) {
    case Qt::Key_Up:
        if (cell.row() > 0)
            return false;
        keepCell([this] { moveFirstDay(-1); });
        return true;
    case Qt::Key_Down:
        if (cell.row() < m_model->rowCount() - 1)
            return false;
        keepCell([this] { moveFirstDay(1); });
        return true;
    case Qt::Key_Left:
        // Already at the first slip, there is nowhere further left, so the key goes to the view.
        if (cell.column() > 0 || m_hscroll->value() <= m_hscroll->minimum())
            return false;
        // Setting the bar emits valueChanged, which reads the window again.
        keepCell([this] { m_hscroll->setValue(m_hscroll->value() - 1); });
        return true;
    case Qt::Key_Right:
        if (cell.column() < m_model->columnCount() - 1 || m_hscroll->value() >= m_hscroll->maximum())
            return false;
        // At the bar's maximum the last slip is already shown, so Right is left to the view.
        keepCell([this] { m_hscroll->setValue(m_hscroll->value() + 1); });
        return true;
    default:
        return false;
    }
}
