#include "customers/ui/CustomerTableModel.h"

#include "customers/CustomerSearch.h"

namespace {
// Lines read together when one of them is first shown: about two screens of the grid.
constexpr int kBlock = 64;
// Lines kept before the cache starts afresh; scrolling through a large list stays light.
constexpr int kCacheLimit = 4096;
} // namespace

CustomerTableModel::CustomerTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CustomerTableModel::setIds(Database* db, QList<qint64> ids) {
    beginResetModel();
    m_db = db;
    m_ids = std::move(ids);
    // Every refresh reads the texts afresh.
    m_lines.clear();
    m_failureTold = false;
    endResetModel();
}

const CustomerRow* CustomerTableModel::lineAt(int row) const {
    const qint64 id = m_ids.at(row);
    auto found = m_lines.constFind(id);
    if (found != m_lines.constEnd())
        return &found.value();
    if (!m_db)
        return nullptr;
    if (m_lines.size() > kCacheLimit)
        m_lines.clear();
    const int first = row - row % kBlock;
    const int last = qMin(int(m_ids.size()), first + kBlock);
    // A failed read leaves the lines empty and the next refresh of the grid tries again; the
    // operator is told, after the painting, so that blank lines are not taken for blank customers.
    QString error;
    if (!CustomerSearch::readLines(*m_db, m_ids.mid(first, last - first), &m_lines, &error) && !m_failureTold) {
        m_failureTold = true;
        auto* self = const_cast<CustomerTableModel*>(this);
        QMetaObject::invokeMethod(
            self, [self, error] { emit self->linesUnreadable(error); }, Qt::QueuedConnection);
    }
    found = m_lines.constFind(id);
    return found != m_lines.constEnd() ? &found.value() : nullptr;
}

int CustomerTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_ids.size());
}

int CustomerTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant CustomerTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_ids.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const CustomerRow* line = lineAt(index.row());
    if (!line)
        return QString();
    switch (index.column()) {
    case 0:
        return line->name;
    case 1:
        return line->address;
    case 2:
        return line->postcode;
    case 3:
        return line->phone;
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
    static const char* const headings[] = {
        QT_TRANSLATE_NOOP("CustomerTableModel", "Name"), QT_TRANSLATE_NOOP("CustomerTableModel", "Address"),
        QT_TRANSLATE_NOOP("CustomerTableModel", "Postcode"), QT_TRANSLATE_NOOP("CustomerTableModel", "Phone")};
    return section >= 0 && section < 4 ? tr(headings[section]) : QVariant();
}
