/*
 * Supplies the 32-pixel toolbar pictures, keyed by each button's untranslated English name. forKey
 * asks the desktop theme for the icon whose name themeName gives and falls back to a picture that
 * draw paints onto a transparent canvas. The three calendar pictures share drawCalendar, which
 * draws the page with either a day number or a grid. A key that matches none of the names gets an
 * empty theme name and a fully transparent picture.
 */
#include "shell/ui/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// These two colours are shared by every drawn picture: kInk for outlines, headers and solid
// shapes, and kAccent for the green badge and bar.
const QColor kInk(40, 70, 120);
const QColor kAccent(30, 140, 80);

// Each picture starts transparent, so only the strokes drawn on it show on the toolbar. The 32 by
// 32 size matches the icon size that frmMain sets on its toolbar.
QPixmap canvas() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    return pm;
}

// Draws a rounded white page with a filled header strip. With grid true it adds three column
// lines, two row lines and one yellow cell; with grid false it writes a centred day number
// instead.
void drawCalendar(QPainter& p, bool grid) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(4, 6, 24, 22, 3, 3);
    p.fillRect(5, 7, 23, 6, kInk);
    p.setPen(QPen(kInk, 1));
    if (grid) {
        // x takes the values 10, 16 and 22, giving three vertical lines from under the header to
        // the foot of the page.
        for (int x = 10; x < 28; x += 6)
            p.drawLine(x, 13, x, 27);
        // y takes the values 18 and 23, giving two row lines across the page.
        for (int y = 18; y < 28; y += 5)
            p.drawLine(5, y, 27, y);
        p.fillRect(11, 19, 5, 4, QColor(255, 220, 0));
    } else {
        p.setFont(QFont(QStringLiteral("Sans"), 9, QFont::Bold));
        p.drawText(QRect(4, 13, 24, 15), Qt::AlignCenter, QStringLiteral("12"));
    }
}

// Keys are compared with the English names, not the translated captions, so callers must pass the
// untranslated key. Every branch paints onto the same canvas, and the canvas is returned unchanged
// when no branch matches.
QPixmap draw(const QString& key) {
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The plain calendar is drawn first, so the green disc and white plus in the lower-right
    // corner sit on top of the page.
    if (key == QLatin1String("Add Reservation")) {
        drawCalendar(p, false);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(24, 24), 7, 7);
        p.setPen(QPen(Qt::white, 2.5));
        p.drawLine(QPointF(24, 20), QPointF(24, 28));
        p.drawLine(QPointF(20, 24), QPointF(28, 24));
    } else if (key == QLatin1String("Calendar")) {
        drawCalendar(p, false);
    } else if (key == QLatin1String("Advanced Calendar")) {
        drawCalendar(p, true);
    } else if (key == QLatin1String("View Customers")) {
        // A solid head and shoulders with no outline: a circle, then a closed cubic curve for the
        // body.
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(16, 10), 6, 6);
        QPainterPath body;
        body.moveTo(5, 29);
        body.cubicTo(5, 16, 27, 16, 27, 29);
        p.drawPath(body);
    } else if (key == QLatin1String("Reports")) {
        // The axes are drawn first; the three bars all end at y 27, just above the x axis at y 28.
        p.setPen(QPen(kInk, 2));
        p.drawLine(5, 28, 28, 28);
        p.drawLine(5, 4, 5, 28);
        p.fillRect(8, 18, 5, 9, kAccent);
        p.fillRect(15, 10, 5, 17, kInk);
        p.fillRect(22, 14, 5, 13, QColor(220, 120, 30));
    } else if (key == QLatin1String("Find")) {
        p.setPen(QPen(kInk, 3));
        p.setBrush(QColor(220, 235, 255));
        p.drawEllipse(QPointF(13, 13), 8, 8);
        p.drawLine(QPointF(19, 19), QPointF(28, 28));
    } else if (key == QLatin1String("Web Bookings")) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(220, 235, 255));
        p.drawEllipse(QPointF(16, 16), 12, 12);
        // The brush is cleared before the inner ellipse so that it outlines the meridian without
        // covering the globe's fill; the three straight lines are drawn the same way.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 5, 12);
        p.drawLine(4, 16, 28, 16);
        p.drawLine(6, 10, 26, 10);
        p.drawLine(6, 22, 26, 22);
    }
    return pm;
}

// Maps a key to a name in the desktop icon theme. Both calendar keys map to the same name, and an
// unknown key maps to an empty name.
QString themeName(const QString& key) {
    if (key == QLatin1String("Add Reservation"))
        return QStringLiteral("appointment-new");
    if (key == QLatin1String("Calendar") || key == QLatin1String("Advanced Calendar"))
        return QStringLiteral("x-office-calendar");
    if (key == QLatin1String("View Customers"))
        return QStringLiteral("system-users");
    if (key == QLatin1String("Reports"))
        return QStringLiteral("x-office-spreadsheet");
    if (key == QLatin1String("Find"))
        return QStringLiteral("edit-find");
    if (key == QLatin1String("Web Bookings"))
        return QStringLiteral("internet-web-browser");
    return {};
}
} // namespace

namespace ToolbarIcons {
QIcon forKey(const QString& key) {
    // The two calendars share a theme icon; the drawn pictures keep them apart.
    if (key == QLatin1String("Advanced Calendar"))
        return QIcon(draw(key));
    // Here the theme icon is used when the desktop has one, and the drawn picture is the fallback.
    return QIcon::fromTheme(themeName(key), QIcon(draw(key)));
}
} // namespace ToolbarIcons
