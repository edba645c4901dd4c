/*
 * Gives every web wizard page the shared wizard frame with a picture drawn in code, and a helper
 * that places the page's top message at a fixed width.
 */
#include "web/ui/WebWizardPage.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// The picture down the left of every page: a globe over the water, drawn rather than shipped.
QPixmap sidePicture() {
    // Painted afresh for each page built; filling the whole rect first covers the new pixmap's
    // uninitialised pixels.
    constexpr int w = 150, h = 280;
    QPixmap pixmap(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x0b, 0x2a, 0x5b));
    sky.setColorAt(1, QColor(0x1f, 0x6f, 0xb2));
    p.fillRect(pixmap.rect(), sky);

    const QRectF globe(25, 40, 100, 100);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(globe);
    p.setBrush(Qt::NoBrush);
    // Inset 28 on each side, this ellipse is 44 wide inside the 100-wide globe and is drawn as a
    // meridian.
    p.drawEllipse(globe.adjusted(28, 0, -28, 0));
    p.drawLine(QPointF(globe.center().x(), globe.top()), QPointF(globe.center().x(), globe.bottom()));
    p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
    p.drawLine(QPointF(globe.left() + 10, globe.top() + 25), QPointF(globe.right() - 10, globe.top() + 25));
    p.drawLine(QPointF(globe.left() + 10, globe.bottom() - 25), QPointF(globe.right() - 10, globe.bottom() - 25));

    p.setPen(QPen(QColor(255, 255, 255, 160), 3));
    // Rows sit at y 190, 212, 234 and 256. Each 40-pixel step is a crest 8 up then a trough 8
    // down, starting at x -10 and ending at 190, so each row runs past both edges.
    for (int row = 0; row < 4; ++row) {
        QPainterPath wave;
        const double y = 190 + row * 22;
        wave.moveTo(-10, y);
        for (int x = -10; x < w + 20; x += 40) {
            wave.quadTo(x + 10, y - 8, x + 20, y);
            wave.quadTo(x + 30, y + 8, x + 40, y);
        }
        p.drawPath(wave);
    }
    return pixmap;
}
} // namespace

WebWizardPage::WebWizardPage(const QString& objectName, const QString& caption, QWidget* parent)
    : WizardPage(objectName, caption, sidePicture(), parent) {}

QLabel* WebWizardPage::addMessage(const QString& name, const QString& text) {
    QLabel* label = addText(name, text);
    label->setFixedWidth(330);
    return label;
}
