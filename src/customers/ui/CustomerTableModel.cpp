#include "customers/ui/CustomerTableModel.h"

CustomerTableModel::CustomerTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CustomerTableModel::setRows(QList<CustomerRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int CustomerTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CustomerTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant CustomerTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const CustomerRow& r = m_rows.at(index.row());
    switch (index.column()) {
    case 0:
        return r.name;
    case 1:
        return r.address;
    case 2:
        return r.postcode;
    case 3:
        return r.phone;
    default:
        return {};
    }
}

QVariant CustomerTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    static const char* const headings[] = {"Name", "Address", "Postcode", "Phone"};
    return section >= 0 && section < 4 ? QString::fromLatin1(headings[section]) : QVariant();
}
