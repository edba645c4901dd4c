#pragma once

#include "customers/CustomerSearch.h"

#include <QTableView>

class CustomerTableModel;
class Database;

// The customer grid gcust of the customer list, Find Customer and the booking wizard's picker:
// columns "Name", "Address", "Postcode", "Phone", the spare width going to "Address", and each
// line's customer id as its row value.
//
// Rows are numbered as the operator sees the grid: row 0 is the heading row (row value 0) and the
// customers are rows 1 to rowsInGrid() - 1. The heading row being current means no customer is.
class CustomerGrid : public QTableView {
    Q_OBJECT
public:
    explicit CustomerGrid(QWidget* parent = nullptr);

    // Runs the statement and shows its rows, then makes selectRow current, or the row of
    // selectCustomerId when that customer is listed. False with the engine's message when the
    // statement failed (the grid then keeps the lines it had).
    bool load(Database& db, const CustomerStatement& statement, int selectRow, qint64 selectCustomerId,
              QString* error = nullptr);
    // Only the heading row.
    void clearLines();

    // The heading row included.
    int rowsInGrid() const;
    // The line shown selected; 0 (the heading row) when none is.
    int currentGridRow() const;
    // Makes the row current with its whole line selected; a row past the end makes nothing current.
    void makeCurrent(int gridRow);
    qint64 rowValue(int gridRow) const;
    qint64 currentRowValue() const { return rowValue(currentGridRow()); }

signals:
    // A double click anywhere on the grid: on a line, on the heading or on the empty space.
    void doubleClickedAnywhere();
    // The texts of the lines being shown could not be read; the owner tells the operator.
    void linesUnreadable(const QString& error);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CustomerTableModel* m_model;
};
