#include "context/ui/PlainItemDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {
// Room left and right of a text, as the style's delegate leaves it.
int textMargin(const QWidget* widget) {
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The widest printable ASCII character of the font: a text of n such characters is no wider than
// n times it. (The font's own widest character is often a wide symbol, several times wider.)
int widestAscii(const QFontMetrics& metrics) {
    int widest = 0;
    for (char c = ' '; c <= '~'; ++c)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(c)));
    return widest;
}

bool printableAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < u' ' || c.unicode() > u'~')
            return false;
    return true;
}
} // namespace

void PlainItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    if (selected) {
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    } else {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.isValid())
            painter->fillRect(option.rect, background.value<QBrush>());
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const int margin = textMargin(option.widget);
        const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        const int flags = alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
        // Measured only when it might not fit: most cells' texts are far shorter than their room.
        if (option.font != m_widestFor) {
            m_widestFor = option.font;
            m_widest = widestAscii(option.fontMetrics);
        }
        const qsizetype widest = printableAscii(text) ? m_widest : option.fontMetrics.maxWidth();
        const bool mayOverflow = widest * text.size() > room.width();
        const QString shown = mayOverflow ? option.fontMetrics.elidedText(text, Qt::ElideRight, room.width()) : text;
        const QVariant foreground = selected ? QVariant() : index.data(Qt::ForegroundRole);
        painter->setPen(foreground.isValid()
                            ? foreground.value<QBrush>().color()
                            : option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        // Drawn at its baseline, the same place drawText(rect, flags) finds, without laying the
        // text out in lines first (most of what drawing a cell cost); the text was cut to fit.
        const QFontMetrics& metrics = option.fontMetrics;
        const Qt::Alignment horizontal =
            QStyle::visualAlignment(option.direction, Qt::Alignment(flags)) & Qt::AlignHorizontal_Mask;
        int x = room.left();
        if (horizontal & (Qt::AlignRight | Qt::AlignHCenter)) {
            const int free = room.width() - metrics.horizontalAdvance(shown);
            x += horizontal & Qt::AlignRight ? free : free / 2;
        }
        int top = room.top() + (room.height() - metrics.height()) / 2;
        if (flags & Qt::AlignTop)
            top = room.top();
        else if (flags & Qt::AlignBottom)
            top = room.bottom() + 1 - metrics.height();
        painter->drawText(QPoint(x, top + metrics.ascent()), shown);
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

QSize PlainItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    return {option.fontMetrics.horizontalAdvance(text) + 2 * textMargin(option.widget), option.fontMetrics.height()};
}
