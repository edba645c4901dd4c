#include "web/ui/WebWizardPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The picture down the left of every page: a globe over the water, drawn rather than shipped.
QPixmap sidePicture() {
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
    p.drawEllipse(globe.adjusted(28, 0, -28, 0));
    p.drawLine(QPointF(globe.center().x(), globe.top()), QPointF(globe.center().x(), globe.bottom()));
    p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
    p.drawLine(QPointF(globe.left() + 10, globe.top() + 25), QPointF(globe.right() - 10, globe.top() + 25));
    p.drawLine(QPointF(globe.left() + 10, globe.bottom() - 25), QPointF(globe.right() - 10, globe.bottom() - 25));

    p.setPen(QPen(QColor(255, 255, 255, 160), 3));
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

WebWizardPage::WebWizardPage(const QString& objectName, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* body = new QHBoxLayout;
    outer->addLayout(body);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgPicture"));
    picture->setPixmap(sidePicture());
    picture->setFrameShape(QFrame::Panel);
    picture->setFrameShadow(QFrame::Sunken);
    body->addWidget(picture, 0, Qt::AlignTop);
    m_content = new QVBoxLayout;
    m_content->setSpacing(10);
    body->addSpacing(8);
    body->addLayout(m_content, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    cmdBack = new QPushButton(QStringLiteral("&Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdNext = new QPushButton(QStringLiteral("&Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdNext);
    buttons->addSpacing(12);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    connect(cmdBack, &QPushButton::clicked, this, [this] { finish(Move::Back); });
    connect(cmdNext, &QPushButton::clicked, this, [this] {
        if (acceptNext())
            finish(Move::Next);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { finish(Move::Cancel); });
}

QLabel* WebWizardPage::addMessage(const QString& name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFixedWidth(330);
    m_content->addWidget(label);
    return label;
}

void WebWizardPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WebWizardPage::finish(Move move) {
    m_move = move;
    accept();
}
