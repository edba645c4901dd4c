/*
 * Paints the calendar grid's body straight from the model instead of through the table view's
 * per-cell painting. Only the rows and columns the exposed rectangle touches are drawn. Each cell
 * is filled with the booked or free colour, and held cells get the model's held brush on top. The
 * grid lines and, when the grid has focus, the current cell's focus frame come after, so they sit
 * over the fills. A model that is not a CalendarWindowModel, or one with no rows or columns, is
 * left to the table view.
 */
#include "views/ui/CalendarGrid.h"

#include "platform/PaletteColours.h"
#include "views/CalendarWindowModel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>

void CalendarGrid::paintEvent(QPaintEvent* event) {
    const auto* cells = qobject_cast<const CalendarWindowModel*>(model());
    const int rows = cells ? cells->rowCount() : 0;
    const int columns = cells ? cells->columnCount() : 0;
    if (!cells || rows == 0 || columns == 0) {
        QTableView::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int firstRow = qMax(0, rowAt(area.top()));
    // rowAt gives -1 when the exposed bottom lies below the last row, so the range then runs to
    // the last row. With 5 rows and the area reaching past them, lastRow is 4; columns work the
    // same way.
    const int lastRow = rowAt(area.bottom()) < 0 ? rows - 1 : rowAt(area.bottom());
    const int firstColumn = qMax(0, columnAt(area.left()));
    const int lastColumn = columnAt(area.right()) < 0 ? columns - 1 : columnAt(area.right());

    const QColor booked = PaletteColours::booked(palette());
    const QColor free = PaletteColours::free(palette());
    const QBrush held = CalendarWindowModel::heldBrush();
    // With the grid shown, each fill stops one pixel short on the right and bottom, and the line
    // drawn later takes that pixel. A 72-pixel column is filled 71 wide and gets its line at x +
    // 71.
    const int line = showGrid() ? 1 : 0;
    for (int r = firstRow; r <= lastRow; ++r) {
        const int y = rowViewportPosition(r);
        const int height = rowHeight(r) - line;
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const QRect cell(columnViewportPosition(c), y, columnWidth(c) - line, height);
            painter.fillRect(cell, cells->bookingAt(r, c) ? booked : free);
            // The held brush is painted over the booked or free fill, so both show through in one
            // cell.
            if (cells->heldAt(r, c))
                painter.fillRect(cell, held);
        }
    }
    if (showGrid()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // The line colour comes from the same style hint the table view uses, so the lines match
        // the headers and other tables.
        painter.setPen(QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))));
        const int left = columnViewportPosition(firstColumn);
        const int right = columnViewportPosition(lastColumn) + columnWidth(lastColumn) - 1;
        const int top = rowViewportPosition(firstRow);
        const int bottom = rowViewportPosition(lastRow) + rowHeight(lastRow) - 1;
        for (int r = firstRow; r <= lastRow; ++r) {
            const int y = rowViewportPosition(r) + rowHeight(r) - 1;
            painter.drawLine(left, y, right, y);
        }
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const int x = columnViewportPosition(c) + columnWidth(c) - 1;
            painter.drawLine(x, top, x, bottom);
        }
    }
    const QModelIndex current = currentIndex();
    if (hasFocus() && current.isValid()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The frame is shrunk by the grid line so it stays inside the filled part of the cell. The
        // cell's own fill colour is passed on so the style can draw the frame against it.
        focus.rect = visualRect(current).adjusted(0, 0, -line, -line);
        focus.backgroundColor = cells->bookingAt(current.row(), current.column()) ? booked : free;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
