#pragma once

#include "views/SimpleCalendarDay.h"

#include <QAbstractTableModel>

// The day's reservation list as the grid shows it: four columns, and beside each row its row
// value, the booking id (-1 on the placeholder line). A model instead of item widgets: a busy
// day of a large marina lists a thousand lines and is rebuilt on every click in the calendar.
class SimpleCalendarModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, SlipsColumn, ArrivalColumn, DepartureColumn, ColumnCount };
    // The row value of a line, read through data() with this role.
    static constexpr int RowValueRole = Qt::UserRole;

    explicit SimpleCalendarModel(QObject* parent = nullptr);

    void setLines(QList<SimpleCalendarLine> lines);
    const QList<SimpleCalendarLine>& lines() const { return m_lines; }
    // The booking id of a row; -1 for the placeholder line and for no row at all.
    qint64 rowValue(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // After every setLines: the list was read again.
    void linesReplaced();

private:
    QList<SimpleCalendarLine> m_lines;
};
