/*
 * Builds every configuration wizard page on the shared WizardPage frame, with a side picture drawn
 * in code. Each button writes the wizard's working state and then closes the page, so the driver
 * loop decides what to show next.
 */
#include "config/ui/ConfigWizardPage.h"

#include "config/ConfigWizardState.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// The picture down the left side of every page: a harbour at dusk with a sail.
QPixmap sidePicture() {
    // The picture is painted fresh for each page at 140 by 300 pixels: a gradient sky, six wave
    // bands and a boat.
    const QSize size(140, 300);
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(0x0b, 0x2a, 0x55));
    sky.setColorAt(0.55, QColor(0x3b, 0x7d, 0xc4));
    sky.setColorAt(1.0, QColor(0x0d, 0x3b, 0x66));
    p.fillRect(picture.rect(), sky);
    // Water, in bands.
    for (int i = 0; i < 6; ++i) {
        // The wave bands start at 62% of the height and lie 20 pixels apart; alternate bands curve
        // up or down, and each band is fainter than the one above.
        const qreal y = size.height() * 0.62 + i * 20;
        QPainterPath wave(QPointF(0, y));
        for (int x = 0; x <= size.width(); x += 35)
            wave.quadTo(QPointF(x + 17.5, y + (i % 2 ? 6 : -6)), QPointF(x + 35, y));
        p.setPen(QPen(QColor(255, 255, 255, 70 - i * 8), 2));
        p.drawPath(wave);
    }
    // A sail above the water line.
    const qreal mast = size.width() * 0.48;
    const qreal deck = size.height() * 0.6;
    p.setPen(QPen(QColor(0xf0, 0xf0, 0xf0), 2));
    p.drawLine(QPointF(mast, deck - 120), QPointF(mast, deck));
    QPainterPath sail;
    sail.moveTo(mast + 3, deck - 115);
    sail.lineTo(mast + 45, deck - 10);
    sail.lineTo(mast + 3, deck - 10);
    sail.closeSubpath();
    p.fillPath(sail, QColor(0xfa, 0xfa, 0xf2));
    QPainterPath hull;
    hull.moveTo(mast - 40, deck - 4);
    hull.lineTo(mast + 55, deck - 4);
    hull.lineTo(mast + 40, deck + 8);
    hull.lineTo(mast - 30, deck + 8);
    hull.closeSubpath();
    p.fillPath(hull, QColor(0xc0, 0x39, 0x2b));
    return picture;
}
} // namespace

ConfigWizardPage::ConfigWizardPage(ConfigWizardState& state, const QString& objectName, const QString& caption,
                                   QWidget* parent)
    : WizardPage(objectName, caption, sidePicture(), parent), m_state(state) {}

QLabel* ConfigWizardPage::addMessage(const QString& text, const QString& objectName) {
    return addText(objectName, text);
}

void ConfigWizardPage::cmdNext_Click() {
    // Pages are numbered in order, so Next from Complete (4) reaches Finished (5), which ends the
    // driver's loop.
    goTo(m_state.currentPage + 1);
}

void ConfigWizardPage::cmdBack_Click() {
    // Back from Regional (2) reaches Welcome (1).
    goTo(m_state.currentPage - 1);
}

void ConfigWizardPage::cmdCancel_Click() {
    // The page closes with accept as with any other button; only the cancelled flag tells the
    // driver to stop.
    m_state.cancelled = true;
    accept();
}

void ConfigWizardPage::goTo(int page) {
    // The page number is set before the page closes, so the driver builds the right page next.
    m_state.currentPage = page;
    accept();
}
