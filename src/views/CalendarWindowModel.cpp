/*
 * A table model over one window of the advanced calendar: rows are days from m_firstDay, columns
 * are slips, and each cell holds the booking id that CalendarWindow::BookedCells found, 0 when
 * free. setWindow takes each new read and announces either a reset or only the headers and cells
 * that differ. showPart trims how many of the loaded rows and columns the view sees without
 * touching the data. Held ids paint hatched and count as no booking. Tips and spoken names are
 * read from the database only when asked for, and are cached per booking until the next setWindow.
 */
#include "views/CalendarWindowModel.h"

#include "context/ShownForms.h"
#include "platform/PaletteColours.h"

#include <QBrush>
#include <QColor>
#include <QLocale>

CalendarWindowModel::CalendarWindowModel(QObject* parent) : QAbstractTableModel(parent) {}

void CalendarWindowModel::setWindow(const Database* db, const QDate& firstDay, int days,
                                    const QList<CalendarWindow::Slip>& slips, const QVector<qint64>& cells,
                                    const QSet<qint64>& held) {
    // A negative day count is taken as zero.
    days = qMax(0, days);
    // A cells vector of the wrong size, such as the empty one of a failed read, is replaced by an
    // all-free grid, so cellAt's arithmetic stays inside it. Example: 7 days and 3 slips need 21
    // cells.
    QVector<qint64> filled = cells;
    if (filled.size() != qsizetype(days) * slips.size())
        filled = QVector<qint64>(qsizetype(days) * slips.size(), 0);
    // A tip may have changed with the same cells (another customer on the booking).
    m_tips.clear();
    m_holders.clear();
    // Compared before m_held is overwritten: a change in the held set alone still repaints cells,
    // hatched against solid.
    const bool heldChanged = held != m_held;
    m_held = held;
    // The shape also counts as changed when showPart had trimmed the view. Example: 14 days loaded
    // but 10 shown gives a reset, which shows the full window again.
    const bool sameShape = db == m_db && days == m_days && days == m_shownDays && slips.size() == m_slips.size() &&
                           m_shownSlips == int(m_slips.size());
    if (!sameShape) {
        beginResetModel();
        m_db = db;
        m_firstDay = firstDay;
        m_days = days;
        m_slips = slips;
        m_cells = std::move(filled);
        m_shownDays = m_days;
        m_shownSlips = int(m_slips.size());
        endResetModel();
        return;
    }
    // The same rows and columns: only what differs is announced, so that a refresh that finds
    // everything as it was draws nothing again, and one that moves a day redraws the grid but
    // keeps the slips' headings.
    const bool datesMoved = firstDay != m_firstDay;
    // The sizes are equal here, so slips are compared position by position, by id and by name.
    bool slipsChanged = false;
    for (qsizetype i = 0; i < slips.size() && !slipsChanged; ++i)
        slipsChanged = slips.at(i).id != m_slips.at(i).id || slips.at(i).name != m_slips.at(i).name;
    const bool cellsChanged = filled != m_cells || heldChanged;
    m_firstDay = firstDay;
    m_slips = slips;
    m_cells = std::move(filled);
    // Day headings are computed in headerData from m_firstDay, so moving the first day needs only
    // the vertical headers announced.
    if (datesMoved && days > 0)
        emit headerDataChanged(Qt::Vertical, 0, days - 1);
    if (slipsChanged && !slips.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(slips.size()) - 1);
    // One dataChanged covers the whole grid for the background alone; tips are read on demand and
    // need no announcing.
    if (cellsChanged && days > 0 && !slips.isEmpty())
        emit dataChanged(index(0, 0), index(days - 1, int(slips.size()) - 1), {Qt::BackgroundRole});
}

// Clamped to the loaded window. Example: showPart(20, 5) on 14 days and 3 slips shows 14 by 3. A
// change resets the model because the row and column counts change.
void CalendarWindowModel::showPart(int days, int slips) {
    days = qBound(0, days, m_days);
    slips = qBound(0, slips, int(m_slips.size()));
    if (days == m_shownDays && slips == m_shownSlips)
        return;
    beginResetModel();
    m_shownDays = days;
    m_shownSlips = slips;
    endResetModel();
}

// The stride is the full m_slips.size(), not m_shownSlips, because m_cells keeps the whole window.
// Example: with 3 slips, row 2 column 1 reads cell 7. Cells outside the shown part read as free.
qint64 CalendarWindowModel::cellAt(int dayRow, int slipColumn) const {
    if (dayRow < 0 || dayRow >= m_shownDays || slipColumn < 0 || slipColumn >= m_shownSlips)
        return 0;
    return m_cells.at(qsizetype(dayRow) * m_slips.size() + slipColumn);
}

qint64 CalendarWindowModel::bookingAt(int dayRow, int slipColumn) const {
    // A hold is no booking: there is no summary to open on it.
    const qint64 id = cellAt(dayRow, slipColumn);
    return m_held.contains(id) ? 0 : id;
}

bool CalendarWindowModel::heldAt(int dayRow, int slipColumn) const {
    // The test against 0 keeps a free cell from counting as held, whatever the set holds.
    const qint64 id = cellAt(dayRow, slipColumn);
    return id != 0 && m_held.contains(id);
}

QBrush CalendarWindowModel::heldBrush() {
    return QBrush(PaletteColours::booked(), Qt::BDiagPattern);
}

// Columns outside the shown part give 0.
qint64 CalendarWindowModel::slipIdAt(int slipColumn) const {
    return slipColumn >= 0 && slipColumn < m_shownSlips ? m_slips.at(slipColumn).id : 0;
}

int CalendarWindowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_shownDays;
}

int CalendarWindowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_shownSlips;
}

QVariant CalendarWindowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // bookingAt and heldAt both read the cell through cellAt; for a hold this gives booking 0 and
    // held true.
    const qint64 booking = bookingAt(index.row(), index.column());
    const bool held = heldAt(index.row(), index.column());
    switch (role) {
    case Qt::BackgroundRole:
        return held ? heldBrush() : QBrush(booking ? PaletteColours::booked() : PaletteColours::free());
    case Qt::ToolTipRole:
        if (held)
            return tr("Held: a booking is being made for this slip.");
        // A free cell, or a model without a database, has no tip.
        if (!booking || !m_db)
            return {};
        // Read when the pointer rests on the cell, not for every cell of every refresh.
        if (!m_tips.contains(booking))
            m_tips.insert(booking, CalendarWindow::BookingTip(*m_db, booking));
        return m_tips.value(booking);
    case Qt::AccessibleTextRole:
        return cellName(index.row(), index.column(), booking);
    default:
        return {};
    }
}

// The caller must pass a column within m_slips, since m_slips.at is used unchecked; data passes
// only valid indexes.
QString CalendarWindowModel::cellName(int dayRow, int slipColumn, qint64 booking) const {
    // What a screen reader speaks on the cell: the slip, the whole date, and who holds it.
    const QString& slip = m_slips.at(slipColumn).name;
    const QString day = QLocale().toString(m_firstDay.addDays(dayRow), QStringLiteral("d MMMM yyyy"));
    if (heldAt(dayRow, slipColumn))
        return tr("%1, %2, held").arg(slip, day);
    if (!booking)
        return tr("%1, %2, free").arg(slip, day);
    if (!m_holders.contains(booking)) {
        QString who;
        // A failed read falls back to "booked" and caches nothing, so the next request tries the
        // database again.
        if (!m_db || !CalendarWindow::BookingHolder(*m_db, booking, &who))
            return tr("%1, %2, booked").arg(slip, day);
        m_holders.insert(booking, who);
    }
    return tr("%1, %2, booked by %3").arg(slip, day, m_holders.value(booking));
}

QVariant CalendarWindowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= m_shownSlips)
            return {};
        if (role == Qt::DisplayRole)
            return m_slips.at(section).name;
        // The slip's id is offered under UserRole beside its name.
        if (role == Qt::UserRole)
            return m_slips.at(section).id;
    } else {
        if (section < 0 || section >= m_shownDays)
            return {};
        if (role == Qt::DisplayRole)
            return QLocale().toString(m_firstDay.addDays(section), ShownForms::shortDate());
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

// Cells are enabled but not selectable or editable.
Qt::ItemFlags CalendarWindowModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
