#pragma once

#include <QAbstractItemDelegate>
#include <QFont>

// Draws a cell of a read-only grid the plain way: its background (the model's or the selection's),
// its text in the model's colour and alignment, cut with "..." where it does not fit, and the focus frame.
// The style's item delegate lays every text out in a text layout of its own and asks the model
// for a dozen roles per cell, which made it most of the time a busy list or calendar takes to
// draw; these grids need none of the rest (icons, check boxes, editing).
class PlainItemDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The widest ASCII character of the font last drawn in, measured once per font.
    mutable QFont m_widestFor;
    mutable int m_widest = 0;
};
