#pragma once

#include "booking/SlipAvailability.h"

#include <QAbstractTableModel>
#include <QColor>

// The rows of the slip grid: one free slip per row, each selected or not. Selection is the
// model's own state, painted as the row's colours, so the grid's look and what the slips step
// saves can never disagree.
class SlipGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, RailSlip, Length, Width, Depth, Power, Fit, Notes, ColumnCount };

    explicit SlipGridModel(QObject* parent = nullptr);

    void setSlips(QList<FreeSlip> slips);
    // The boat the rows are measured against: a slip it does not fit shows why in the Fit column,
    // in grey text.
    void setBoat(const BoatSize& boat, const FitLimits& limits);
    // The lines of the fit rule the boat breaks in the row's slip (FitRule::Misfit values).
    int misfits(int row) const;
    // "too long, too shallow"; empty for a slip the boat fits.
    static QString misfitText(int misfits);
    void clear();
    const QList<FreeSlip>& slips() const { return m_slips; }

    bool isSelected(int row) const;
    void setSelected(int row, bool selected);
    qint64 slipId(int row) const;
    QList<qint64> selectedSlipIds() const;

    // The colours of a selected row (the highlight colour with its text) and of the other rows
    // (the palette's base and text), so a dark palette gives dark rows.
    void setSelectionColours(const QColor& background, const QColor& text, const QColor& rowBackground = Qt::white,
                             const QColor& rowText = Qt::black);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<FreeSlip> m_slips;
    BoatSize m_boat;
    FitLimits m_limits;
    QColor m_selectedBackground;
    QColor m_selectedText;
    QColor m_rowBackground = Qt::white;
    QColor m_rowText = Qt::black;
};
