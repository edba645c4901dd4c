#pragma once

#include "customers/CustomerRow.h"

#include <QAbstractTableModel>
#include <QList>

// The lines of a customer grid, each with its customer's id. A model rather than item widgets,
// so that a marina with tens of thousands of customers lists at once.
class CustomerTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CustomerTableModel(QObject* parent = nullptr);

    void setRows(QList<CustomerRow> rows);
    const CustomerRow& line(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<CustomerRow> m_rows;
};
