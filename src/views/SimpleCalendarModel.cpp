/*
 * Holds the day's reservation lines as a flat four-column table for a view. setLines swaps the
 * whole list in: it announces rows removed from or added at the end, marks every remaining cell as
 * changed, then emits linesReplaced. data() serves each line's texts by column and centres the two
 * time columns. Under RowValueRole it gives the booking id, which rowValue also reads by plain row
 * number.
 */
#include "views/SimpleCalendarModel.h"

SimpleCalendarModel::SimpleCalendarModel(QObject* parent) : QAbstractTableModel(parent) {}

void SimpleCalendarModel::setLines(QList<SimpleCalendarLine> lines) {
    // Rows removed or added at the end and the rest announced as changed, not a reset: a reset
    // would have the view lay out its headings again and redraw them, on every click of a day.
    const int before = int(m_lines.size());
    const int after = int(lines.size());
    // For example, 5 lines before and 3 after removes rows 3 and 4, then dataChanged covers rows 0
    // to 2 across all four columns.
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        // Resized inside the begin/end pair so that rowCount already agrees with what the view is
        // told; the real lines are moved in only afterwards.
        m_lines.resize(after);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_lines.resize(after);
        endInsertRows();
    }
    m_lines = std::move(lines);
    // An empty list has no cell to name, so only the removal of rows reaches the view.
    if (after > 0)
        emit dataChanged(index(0, 0), index(after - 1, ColumnCount - 1));
    emit linesReplaced();
}

qint64 SimpleCalendarModel::rowValue(int row) const {
    // Any row outside the list, negative ones included, answers -1, the same as the placeholder
    // line.
    return row >= 0 && row < m_lines.size() ? m_lines.at(row).bookingId : -1;
}

int SimpleCalendarModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_lines.size());
}

int SimpleCalendarModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SimpleCalendarModel::data(const QModelIndex& index, int role) const {
    // An invalid index or a row past the end of the list answers an empty value.
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const SimpleCalendarLine& line = m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return line.name;
        case SlipsColumn:
            return line.slips;
        case ArrivalColumn:
            return line.arrival;
        case DepartureColumn:
            return line.departure;
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        // Alignment is asked cell by cell: the times are centred, while names and slips sit left
        // and are centred vertically.
        if (index.column() == ArrivalColumn || index.column() == DepartureColumn)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case RowValueRole:
        return line.bookingId;
    default:
        return {};
    }
}

QVariant SimpleCalendarModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the columns have headings, and the alignment role is answered before the display role
    // is checked.
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Name");
    case SlipsColumn:
        return tr("Slip(s)");
    case ArrivalColumn:
        return tr("Arrival Time");
    case DepartureColumn:
        return tr("Departure Time");
    default:
        return {};
    }
}
