/*
 * Shows the free slips as a table whose picked rows live in the model, not the view. Clicks and
 * Space call toggleRow, which flips the row's flag in SlipGridModel. The model's dataChanged and
 * modelReset signals then bring the view's own selection back into line. Column widths come from a
 * twips table converted at the screen's resolution and are redone on every resize. Palette changes
 * are passed to the model as row colours.
 */
#include "booking/ui/SlipGrid.h"

#include "booking/ui/SlipGridModel.h"
#include "context/ui/PlainItemDelegate.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>

namespace {
// Widths in twips of columns 0 to 7; column 0 is then widened to fill the grid.
constexpr int kColumnTwips[SlipGridModel::ColumnCount] = {400, 800, 800, 800, 800, 800, 1400, 2400};
// At 96 dots per inch, 600 twips is 600 × 96 / 1440 = 40 pixels per row.
constexpr int kRowTwips = 600;
} // namespace

SlipGrid::SlipGrid(QWidget* parent) : QTableView(parent), m_model(new SlipGridModel(this)) {
    setObjectName(QStringLiteral("lstSlips"));
    setModel(m_model);
    setItemDelegate(new PlainItemDelegate(this));
    // The rows' own colours are the selection; the view's selection would only hide them.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the wizard's buttons; the arrow keys walk the slips.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(twips(kRowTwips));
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setStretchLastSection(false);
    applyPaletteColours();
    // The clicked cell also becomes current, so a following Space toggles the same row.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (!index.isValid())
            return;
        setCurrentIndex(index);
        toggleRow(index.row());
    });
    connect(m_model, &QAbstractItemModel::dataChanged, this, &SlipGrid::showPickedAsSelection);
    connect(m_model, &QAbstractItemModel::modelReset, this, &SlipGrid::showPickedAsSelection);
    DoSetupSlipGrid();
}

void SlipGrid::showPickedAsSelection() {
    // Set here only: with NoSelection the operator's clicks and keys never change it themselves.
    QItemSelection picked;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->isSelected(row))
            picked.select(m_model->index(row, 0), m_model->index(row, SlipGridModel::ColumnCount - 1));
    }
    // ClearAndSelect drops any earlier selection, so a row deselected in the model also leaves the
    // view's selection.
    selectionModel()->select(picked, QItemSelectionModel::ClearAndSelect);
}

int SlipGrid::twips(int value) const {
    // There are 1440 twips to an inch. qMax keeps a tiny value from rounding down to zero pixels.
    return qMax(1, qRound(value * logicalDpiY() / 1440.0));
}

void SlipGrid::DoSetupSlipGrid() {
    // Updates are off while the widths change so that the grid repaints once, at the end.
    setUpdatesEnabled(false);
    int total = 0;
    for (int column = 0; column < SlipGridModel::ColumnCount; ++column) {
        const int width = qRound(kColumnTwips[column] * logicalDpiX() / 1440.0);
        setColumnWidth(column, width);
        total += width;
    }
    const int available = viewport()->width();
    // At 96 dots per inch the eight widths come to 27 + 5 × 53 + 93 + 160 = 545 pixels, so a
    // 700-pixel viewport gives Name 27 + 155 = 182. Because widths are rebuilt from the table each
    // time, a width the operator dragged is replaced on the next resize.
    if (available > total)
        setColumnWidth(SlipGridModel::Name, columnWidth(SlipGridModel::Name) + available - total);
    setUpdatesEnabled(true);
}

bool SlipGrid::toggleRow(int row) {
    if (row < 0 || row >= m_model->rowCount())
        return false;
    // The check also runs when deselecting: any other selected row with the same id refuses the
    // toggle and emits slipAlreadySelected instead.
    const qint64 id = m_model->slipId(row);
    for (int other = 0; other < m_model->rowCount(); ++other) {
        if (other != row && m_model->isSelected(other) && m_model->slipId(other) == id) {
            emit slipAlreadySelected();
            return false;
        }
    }
    m_model->setSelected(row, !m_model->isSelected(row));
    return true;
}

void SlipGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    DoSetupSlipGrid();
}

void SlipGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Only unmodified Space toggles. Arrows and every other key go to QTableView, which moves the
    // current cell.
    if (key == Qt::Key_Space && event->modifiers() == Qt::NoModifier && currentIndex().isValid()) {
        toggleRow(currentIndex().row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SlipGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyPaletteColours();
}

void SlipGrid::applyPaletteColours() {
    const QPalette colours = palette();
    m_model->setSelectionColours(colours.color(QPalette::Active, QPalette::Highlight),
                                 colours.color(QPalette::Active, QPalette::HighlightedText),
                                 colours.color(QPalette::Active, QPalette::Base),
                                 colours.color(QPalette::Active, QPalette::Text));
}
