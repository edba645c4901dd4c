#pragma once

#include <QTableView>

// The advanced calendar's grid (g): a table view whose body is drawn here, straight from the
// calendar model's cells: a yellow or white square per cell and the grid lines, the way the table
// view draws them. The table view's own painting builds a style option and asks the model for
// a dozen values for each of the thousand cells, nearly all the time a refresh took.
class CalendarGrid : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

protected:
    void paintEvent(QPaintEvent* event) override;
};
