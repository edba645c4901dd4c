/*
 * Holds the free slips shown in the slip grid, each with its own selected flag, and turns them
 * into cells: text per column, colours that mark selection and misfit, and the slip id under
 * Qt::UserRole. The Fit column and the grey text come from FitRule::misfits, checked against the
 * boat and limits given by setBoat. setSelected and setSelectionColours report changes through
 * dataChanged with just the roles affected. setSlips and setBoat reset the whole model, since
 * every row may change.
 */
#include "booking/ui/SlipGridModel.h"

SlipGridModel::SlipGridModel(QObject* parent)
    : QAbstractTableModel(parent), m_selectedBackground(Qt::darkBlue), m_selectedText(Qt::white) {}

void SlipGridModel::setSlips(QList<FreeSlip> slips) {
    beginResetModel();
    m_slips = std::move(slips);
    endResetModel();
}

void SlipGridModel::setBoat(const BoatSize& boat, const FitLimits& limits) {
    beginResetModel();
    m_boat = boat;
    m_limits = limits;
    endResetModel();
}

int SlipGridModel::misfits(int row) const {
    // A row outside the list counts as fitting, so it gets no Fit text and no grey.
    return row >= 0 && row < m_slips.size() ? FitRule::misfits(m_boat, m_slips[row].size, m_limits) : FitRule::Fits;
}

QString SlipGridModel::misfitText(int misfits) {
    // Each broken rule adds its words in a fixed order. TooWide with TooDeep gives "too wide, too
    // shallow"; no bits give an empty string.
    QStringList words;
    if (misfits & FitRule::TooLong)
        words << tr("too long");
    if (misfits & FitRule::TooWide)
        words << tr("too wide");
    if (misfits & FitRule::TooDeep)
        words << tr("too shallow");
    return words.join(QStringLiteral(", "));
}

void SlipGridModel::clear() {
    setSlips({});
}

bool SlipGridModel::isSelected(int row) const {
    return row >= 0 && row < m_slips.size() && m_slips[row].selected;
}

void SlipGridModel::setSelected(int row, bool selected) {
    // Out-of-range or unchanged rows emit nothing, so a no-op causes no repaint and no reselection
    // in the view.
    if (row < 0 || row >= m_slips.size() || m_slips[row].selected == selected)
        return;
    m_slips[row].selected = selected;
    // AccessibleTextRole is included because the Name cell's spoken text says whether the row is
    // selected.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1),
                     {Qt::BackgroundRole, Qt::ForegroundRole, Qt::AccessibleTextRole});
}

qint64 SlipGridModel::slipId(int row) const {
    return row >= 0 && row < m_slips.size() ? m_slips[row].id : 0;
}

QList<qint64> SlipGridModel::selectedSlipIds() const {
    // A selected row whose id is 0 is left out of the list.
    QList<qint64> ids;
    for (const FreeSlip& slip : m_slips)
        if (slip.selected && slip.id != 0)
            ids << slip.id;
    return ids;
}

void SlipGridModel::setSelectionColours(const QColor& background, const QColor& text, const QColor& rowBackground,
                                        const QColor& rowText) {
    m_selectedBackground = background;
    m_selectedText = text;
    m_rowBackground = rowBackground;
    m_rowText = rowText;
    // With no rows there is no valid range to report, so nothing is emitted.
    if (!m_slips.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_slips.size()) - 1, ColumnCount - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

int SlipGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_slips.size());
}

int SlipGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SlipGridModel::data(const QModelIndex& index, int role) const {
    // Rows past the end of the list give no data in any role.
    if (!index.isValid() || index.row() >= m_slips.size())
        return {};
    const FreeSlip& slip = m_slips[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Name:
            return slip.name;
        case RailSlip:
            return slip.railSlip ? tr("Yes") : tr("No");
        case Length:
            return slip.length;
        case Width:
            return slip.width;
        case Depth:
            return slip.depth;
        case Fit:
            return misfitText(misfits(index.row()));
        case Power:
            return slip.power ? tr("Yes") : tr("No");
        case Notes:
            return slip.notes;
        default:
            return {};
        }
    case Qt::AccessibleTextRole:
        // The colour that marks a chosen slip, in words.
        if (index.column() == Name)
            return (slip.selected ? tr("%1, selected") : tr("%1, not selected")).arg(slip.name);
        return data(index, Qt::DisplayRole).toString();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        return slip.selected ? m_selectedBackground : m_rowBackground;
    case Qt::ForegroundRole:
        // A selected row uses the selection text colour even when the boat misfits the slip; grey
        // marks misfits only on unselected rows.
        if (slip.selected)
            return m_selectedText;
        return misfits(index.row()) == FitRule::Fits ? m_rowText : QColor(Qt::gray);
    case Qt::UserRole:
        return slip.id;
    default:
        return {};
    }
}

QVariant SlipGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Out-of-range sections, and any role but display, give nothing.
    if (orientation == Qt::Vertical) {
        // Each row is headed by its slip, for a screen reader's "row" announcements.
        return role == Qt::DisplayRole && section >= 0 && section < m_slips.size() ? QVariant(m_slips[section].name)
                                                                                   : QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    static const char* const captions[ColumnCount] = {
        QT_TR_NOOP("Name"),  QT_TR_NOOP("Rail Slip"), QT_TR_NOOP("Length"), QT_TR_NOOP("Width"),
        QT_TR_NOOP("Depth"), QT_TR_NOOP("Power"),     QT_TR_NOOP("Fit"),    QT_TR_NOOP("Notes")};
    // QT_TR_NOOP only marks the captions for translation; tr translates them here on each call.
    return section >= 0 && section < ColumnCount ? tr(captions[section]) : QVariant();
}

// Selectable so that the view's selection can mirror the rows picked (SlipGrid sets it; the operator cannot).
Qt::ItemFlags SlipGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
