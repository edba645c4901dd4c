#include "customers/ui/CustomerGrid.h"

#include "customers/ui/CustomerTableModel.h"
#include "platform/ui/Accessibility.h"

#include <QEvent>
#include <QHeaderView>

namespace {
// The designed widths, 2400, 1600, 1100 and 1600 twips, at 15 twips a pixel.
constexpr int kWidths[] = {160, 107, 73, 107};
} // namespace

CustomerGrid::CustomerGrid(QWidget* parent) : QTableView(parent), m_model(new CustomerTableModel(this)) {
    setObjectName(QStringLiteral("gcust"));
    Accessibility::setName(this, tr("Customers"));
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the buttons under the list; the arrow keys walk the lines.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(false);
    verticalHeader()->hide();
    // Fixed row heights: measuring every line would take seconds on a large customer file.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* head = horizontalHeader();
    head->setSectionsClickable(false);
    head->setHighlightSections(false);
    for (int c = 0; c < 4; ++c)
        setColumnWidth(c, kWidths[c]);
    head->setSectionResizeMode(1, QHeaderView::Stretch);
    viewport()->installEventFilter(this);
    head->viewport()->installEventFilter(this);
    connect(m_model, &CustomerTableModel::linesUnreadable, this, &CustomerGrid::linesUnreadable);
}

bool CustomerGrid::load(Database& db, const CustomerStatement& statement, int selectRow, qint64 selectCustomerId,
                        QString* error) {
    QList<qint64> ids;
    // A failed search keeps the lines of the last one that worked: an empty grid would say no
    // customer matched.
    if (!CustomerSearch::readIds(db, statement, &ids, error)) {
        m_model->setDatabase(&db);
        return false;
    }
    m_model->setIds(&db, std::move(ids));
    // The customer's own line wins over the row number.
    if (selectCustomerId != 0) {
        const int own = m_model->rowOf(selectCustomerId);
        if (own >= 0)
            selectRow = own + 1;
    }
    // Past the end: the last line, which is the heading row when the list is empty.
    if (selectRow >= rowsInGrid())
        selectRow = rowsInGrid() - 1;
    makeCurrent(selectRow);
    return true;
}

void CustomerGrid::clearLines() {
    m_model->setIds(nullptr, {});
    makeCurrent(0);
}

int CustomerGrid::rowsInGrid() const {
    return m_model->rowCount() + 1;
}

int CustomerGrid::currentGridRow() const {
    // The line the operator sees highlighted: a click on the empty space under the last line
    // clears the highlight but leaves the view's current index behind, and no button may act on
    // a customer the operator cannot see chosen.
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().row() + 1 : 0;
}

void CustomerGrid::makeCurrent(int gridRow) {
    QItemSelectionModel* selection = selectionModel();
    if (gridRow < 1 || gridRow > m_model->rowCount()) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex index = m_model->index(gridRow - 1, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

qint64 CustomerGrid::rowValue(int gridRow) const {
    if (gridRow < 1 || gridRow > m_model->rowCount())
        return 0;
    return m_model->idAt(gridRow - 1);
}

bool CustomerGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == viewport() || watched == horizontalHeader()->viewport()))
        emit doubleClickedAnywhere();
    return QTableView::eventFilter(watched, event);
}
