#pragma once

#include "customers/CustomerRow.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

class Database;

// The lines of a customer grid. The model keeps every line's customer id, in the grid's order,
// and reads the texts of a line only when the line is shown, a block of lines at a time: a
// marina with tens of thousands of customers lists at once.
class CustomerTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CustomerTableModel(QObject* parent = nullptr);

    // A new list: the ids in order; the texts are read from this database when shown.
    void setIds(Database* db, QList<qint64> ids);
    // The connection the lines are read from, keeping the list (a reopened connection).
    void setDatabase(Database* db) { m_db = db; }
    qint64 idAt(int row) const { return m_ids.at(row); }
    // The row of a customer, or -1 when not listed.
    int rowOf(qint64 id) const { return int(m_ids.indexOf(id)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The texts of shown lines could not be read (once per list, after the painting that met it).
    void linesUnreadable(const QString& error);

private:
    const CustomerRow* lineAt(int row) const;

    Database* m_db = nullptr;
    QList<qint64> m_ids;
    mutable QHash<qint64, CustomerRow> m_lines;
    mutable bool m_failureTold = false;
};
