/*
 * Paints the program's pictures with QPainter onto pixmaps of whatever size the caller asks for.
 * Every coordinate is a fraction of the width or height, so the same drawing serves a 32-pixel
 * icon and a 200 by 240 splash picture. product paints an opaque scene back to front, so later
 * shapes cover earlier ones. tipBulb paints on a transparent pixmap. Each call makes its own
 * pixmap and painter.
 */
#include "ancillary/ui/ProductPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ProductPicture {

QPixmap product(const QSize& size) {
    // Left unfilled because the sky and sea rectangles below, 0 to 0.62h and 0.62h to h, together
    // cover every pixel.
    QPixmap pixmap(size);
    const qreal w = size.width();
    const qreal h = size.height();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h * 0.62);
    sky.setColorAt(0, QColor(24, 58, 112));
    sky.setColorAt(1, QColor(247, 178, 103));
    p.fillRect(QRectF(0, 0, w, h * 0.62), sky);
    QLinearGradient sea(0, h * 0.62, 0, h);
    sea.setColorAt(0, QColor(31, 94, 140));
    sea.setColorAt(1, QColor(10, 40, 72));
    p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), sea);

    // Sun low over the water.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 140));
    p.drawEllipse(QPointF(w * 0.72, h * 0.6), w * 0.09, w * 0.09);
    // A translucent sea-coloured layer over the water dims the part of the sun below the horizon
    // at 0.62h, so the sun, centred at 0.6h, looks half sunk.
    p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), QColor(10, 40, 72, 120));

    // The pier and its posts.
    p.setBrush(QColor(92, 62, 38));
    p.drawRect(QRectF(0, h * 0.66, w * 0.42, h * 0.05));
    // Posts sit at 0.03, 0.15, 0.27 and 0.39 of the width; the last ends at 0.415, inside the
    // deck's 0.42.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(w * (0.03 + i * 0.12), h * 0.66, w * 0.025, h * 0.22));

    // The yacht: hull, mast and two sails.
    QPainterPath hull;
    hull.moveTo(w * 0.44, h * 0.7);
    hull.lineTo(w * 0.9, h * 0.7);
    hull.lineTo(w * 0.84, h * 0.79);
    hull.lineTo(w * 0.49, h * 0.79);
    hull.closeSubpath();
    p.setBrush(QColor(245, 245, 240));
    p.drawPath(hull);
    p.setBrush(QColor(180, 30, 40));
    p.drawRect(QRectF(w * 0.47, h * 0.765, w * 0.39, h * 0.012));
    // Line widths never go below one pixel: at width 32, 0.008w is about 0.26, so the mast is 1
    // pixel wide.
    p.setPen(QPen(QColor(40, 40, 40), qMax(1.0, w * 0.008)));
    p.drawLine(QPointF(w * 0.64, h * 0.7), QPointF(w * 0.64, h * 0.14));
    p.setPen(Qt::NoPen);
    QPainterPath main;
    main.moveTo(w * 0.645, h * 0.16);
    main.lineTo(w * 0.645, h * 0.67);
    main.lineTo(w * 0.86, h * 0.67);
    main.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(main);
    QPainterPath jib;
    jib.moveTo(w * 0.635, h * 0.2);
    jib.lineTo(w * 0.635, h * 0.67);
    jib.lineTo(w * 0.47, h * 0.67);
    jib.closeSubpath();
    p.setBrush(QColor(230, 236, 245, 235));
    p.drawPath(jib);

    // Ripples.
    p.setPen(QPen(QColor(255, 255, 255, 90), qMax(1.0, h * 0.008)));
    // Five lines from 0.84h down to 0.96h, each shorter and further right than the one above: i =
    // 0 spans 0.5w to 0.8w, i = 4 spans 0.62w to 0.72w.
    for (int i = 0; i < 5; ++i) {
        const qreal y = h * (0.84 + i * 0.03);
        p.drawLine(QPointF(w * (0.5 + i * 0.03), y), QPointF(w * (0.8 - i * 0.02), y));
    }
    return pixmap;
}

QPixmap tipBulb(const QSize& size) {
    QPixmap pixmap(size);
    // Cleared first because the glass and the base cover only part of the pixmap, and the rest
    // must stay see-through.
    pixmap.fill(Qt::transparent);
    const qreal w = size.width();
    const qreal h = size.height();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(w * 0.45, h * 0.35), w * 0.45);
    glow.setColorAt(0, QColor(255, 255, 220));
    glow.setColorAt(1, QColor(250, 204, 50));
    p.setPen(QPen(QColor(120, 90, 10), qMax(1.0, w * 0.04)));
    p.setBrush(glow);
    p.drawEllipse(QRectF(w * 0.18, h * 0.05, w * 0.64, h * 0.6));
    p.setBrush(QColor(150, 150, 150));
    p.setPen(QPen(QColor(80, 80, 80), qMax(1.0, w * 0.03)));
    // The base starts at 0.64h, inside the glass ellipse that ends at 0.65h, so no gap shows
    // between them.
    p.drawRect(QRectF(w * 0.34, h * 0.64, w * 0.32, h * 0.22));
    p.drawLine(QPointF(w * 0.34, h * 0.71), QPointF(w * 0.66, h * 0.71));
    p.drawLine(QPointF(w * 0.34, h * 0.78), QPointF(w * 0.66, h * 0.78));
    return pixmap;
}

} // namespace ProductPicture
