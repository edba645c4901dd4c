#pragma once

#include "views/CalendarWindow.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QSet>

class Database;
class QBrush;

// The advanced calendar's grid: one row per day, one column per slip. The slip names and their
// ids are the column headings, the dates the row headings; a booked cell is painted yellow (in the
// palette's form of it) and knows its booking; a free cell takes the palette's base. A cell held for a booking still in
// the making is hatched: it is taken, but no booking yet. A model over plain arrays, so a refresh is a reset, not
// thousands of items.
class CalendarWindowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CalendarWindowModel(QObject* parent = nullptr);

    // Replaces everything shown: the first day, the slips, and the booked cells read for them
    // (days x slips, row by row, as CalendarWindow::BookedCells gives them).
    void setWindow(const Database* db, const QDate& firstDay, int days, const QList<CalendarWindow::Slip>& slips,
                   const QVector<qint64>& cells, const QSet<qint64>& held = {});
    // The connection the tips are read from, keeping the cells: a reopened connection replaces a
    // closed one even when the picture itself could not be read again.
    void setDatabase(const Database* db) { m_db = db; }
    // Shows fewer (or again more) of the days and slips already read, without reading anything.
    void showPart(int days, int slips);

    int loadedDays() const { return m_days; }
    int loadedSlips() const { return int(m_slips.size()); }
    QDate firstDay() const { return m_firstDay; }
    // The booking of a body cell (0-based day row and slip column), 0 when free, held or outside.
    qint64 bookingAt(int dayRow, int slipColumn) const;
    // Whether the cell is held for a booking still in the making.
    bool heldAt(int dayRow, int slipColumn) const;
    // The brush of a held cell.
    static QBrush heldBrush();
    qint64 slipIdAt(int slipColumn) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString cellName(int dayRow, int slipColumn, qint64 booking) const;
    qint64 cellAt(int dayRow, int slipColumn) const;

    const Database* m_db = nullptr;
    QDate m_firstDay;
    int m_days = 0;
    QList<CalendarWindow::Slip> m_slips;
    QVector<qint64> m_cells;
    QSet<qint64> m_held;
    int m_shownDays = 0;
    int m_shownSlips = 0;
    mutable QHash<qint64, QString> m_tips;
    mutable QHash<qint64, QString> m_holders;
};
