/*
 * Builds the mailing list wizard's pages on the shared wizard frame, drawing their side picture in
 * code each time a page is made and turning a Latin-1 label name into text.
 */
#include "exports/ui/MailListPage.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {
// The wizard's picture: an envelope on a sea-blue band.
QPixmap wizardPicture() {
    QPixmap picture(140, 300);
    QPainter p(&picture);
    QLinearGradient sea(0, 0, 0, picture.height());
    sea.setColorAt(0, QColor(24, 74, 128));
    sea.setColorAt(1, QColor(96, 160, 208));
    p.fillRect(picture.rect(), sea);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF envelope(28, 100, 84, 56);
    p.setPen(QPen(QColor(40, 60, 90), 2));
    p.setBrush(QColor(250, 248, 240));
    p.drawRect(envelope);
    // Two lines from the top corners to the centre draw the envelope's flap.
    p.drawLine(envelope.topLeft(), envelope.center());
    p.drawLine(envelope.topRight(), envelope.center());
    return picture;
}
} // namespace

MailListPage::MailListPage(const QString& caption, QWidget* parent)
    : WizardPage(QString(), caption, wizardPicture(), parent) {}

QLabel* MailListPage::addLabel(const char* name, const QString& text) {
    // A null name gives an empty name.
    return addText(name ? QString::fromLatin1(name) : QString(), text);
}
