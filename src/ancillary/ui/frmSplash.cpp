/*
 * Shows the opening window and runs the main window's load from its timers. The constructor builds
 * the framed picture and texts and sets up two timers. showEvent centres the window and starts
 * both timers. Timer2's first tick calls the load callback once, and Timer1 closes the window
 * after 1.5 seconds. A key, a mouse press or a failed load closes it at once.
 */
#include "ancillary/ui/frmSplash.h"

#include "ancillary/ProductInfo.h"
#include "ancillary/ui/ProductPicture.h"
#include "platform/ui/Modal.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Asks for the family by name and also sets the style hint, so font matching can still find a
// sans-serif face when no font of that name is installed.
QFont sans(int pointSize, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}
} // namespace

frmSplash::frmSplash(std::function<bool()> loadMain, QWidget* parent)
    : QDialog(parent), m_loadMain(std::move(loadMain)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    auto* picture = new QLabel(Frame1);
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setPixmap(ProductPicture::product(QSize(200, 240)));
    lblCompanyProduct = new QLabel(ProductInfo::CompanyName, Frame1);
    lblCompanyProduct->setObjectName(QStringLiteral("lblCompanyProduct"));
    lblCompanyProduct->setFont(sans(14, true));
    lblProductName = new QLabel(ProductInfo::ProductName, Frame1);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    lblProductName->setFont(sans(32, true));
    Label1 = new QLabel(ProductInfo::Version, Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblPlatform = new QLabel(ProductInfo::PlatformName(), Frame1);
    lblPlatform->setObjectName(QStringLiteral("lblPlatform"));
    lblPlatform->setFont(sans(18, true));
    lblPlatform->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(16, 16, 24, 16);
    grid->setHorizontalSpacing(24);
    // The picture spans rows 0 to 4 of the first column. The stretch on the empty row 3 pushes the
    // platform name to the bottom of the text column.
    grid->addWidget(picture, 0, 0, 5, 1);
    grid->addWidget(lblCompanyProduct, 0, 1);
    grid->addWidget(lblProductName, 1, 1);
    grid->addWidget(Label1, 2, 1, Qt::AlignRight);
    grid->setRowStretch(3, 1);
    grid->addWidget(lblPlatform, 4, 1);
    grid->setColumnMinimumWidth(1, 260);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Frame1);

    // Keys go to the window first, whichever part of it has the focus; a click on the frame
    // or on anything in it closes the window too.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &QDialog::accept);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // The timer repeats every 200 ms, but loadTick stops it on its first tick.
    Timer2->setInterval(200);
    connect(Timer2, &QTimer::timeout, this, &frmSplash::loadTick);
}

void frmSplash::ShowSplash(const std::function<bool()>& loadMain) {
    // The splash exists only for this call and is destroyed when the modal run returns.
    frmSplash splash(loadMain);
    Modal::exec(splash);
}

void frmSplash::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Both timers start on every show; m_loadTried keeps a second show from running the load
    // again.
    Timer1->start();
    Timer2->start();
}

void frmSplash::loadTick() {
    if (m_loadTried)
        return;
    // One try only: a load that fails has told the operator why, and start-up ends.
    m_loadTried = true;
    Timer2->stop();
    // When the load fails the window closes without waiting for Timer1.
    if (!m_loadMain())
        accept();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Any key at all is consumed and closes the window.
    event->accept();
    accept();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    // Key presses of any child go to keyPressEvent and are consumed, so no child reacts to them. A
    // press of any mouse button also closes the window.
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
