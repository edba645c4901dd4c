#include "exports/ui/MailListPage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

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
    p.drawLine(envelope.topLeft(), envelope.center());
    p.drawLine(envelope.topRight(), envelope.center());
    return picture;
}
} // namespace

MailListPage::MailListPage(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picWizard"));
    picture->setPixmap(wizardPicture());
    picture->setAlignment(Qt::AlignTop);

    m_contents = new QVBoxLayout;
    m_contents->setSpacing(10);

    cmdBack = new QPushButton(QStringLiteral("&Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdNext = new QPushButton(QStringLiteral("&Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdBack, &QPushButton::clicked, this, [this] { close(Answer::Back); });
    connect(cmdNext, &QPushButton::clicked, this, [this] {
        if (acceptNext())
            close(Answer::Next);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(Answer::Cancel); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdNext);
    buttons->addSpacing(12);
    buttons->addWidget(cmdCancel);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(16, 16, 16, 12);
    right->addLayout(m_contents);
    right->addStretch();
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picture);
    layout->addLayout(right, 1);
}

QLabel* MailListPage::addLabel(const char* name, const QString& text) {
    auto* label = new QLabel(text, this);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    m_contents->addWidget(label);
    return label;
}

void MailListPage::finish() {
    setFixedSize(480, 300);
}

void MailListPage::keyPressEvent(QKeyEvent* event) {
    // Esc is not Cancel on these pages: the operator leaves with a button or the close box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MailListPage::showEvent(QShowEvent* event) {
    m_shown = true;
    QDialog::showEvent(event);
}

void MailListPage::close(Answer answer) {
    m_answer = answer;
    accept();
}
