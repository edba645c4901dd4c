#include "views/SimpleCalendarModel.h"

SimpleCalendarModel::SimpleCalendarModel(QObject* parent) : QAbstractTableModel(parent) {}

void SimpleCalendarModel::setLines(QList<SimpleCalendarLine> lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

qint64 SimpleCalendarModel::rowValue(int row) const {
    return row >= 0 && row < m_lines.size() ? m_lines.at(row).bookingId : -1;
}

int SimpleCalendarModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

int SimpleCalendarModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SimpleCalendarModel::data(const QModelIndex& index, int role) const {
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
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return QStringLiteral("Name");
    case SlipsColumn:
        return QStringLiteral("Slip(s)");
    case ArrivalColumn:
        return QStringLiteral("Arrival Time");
    case DepartureColumn:
        return QStringLiteral("Departure Time");
    default:
        return {};
    }
}
