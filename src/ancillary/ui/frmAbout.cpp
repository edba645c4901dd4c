/*
 * Builds the About dialog from the ProductInfo texts and two drawn product pictures, and wires up
 * its two actions. The System Info button runs the desktop viewer through StartSysInfo. A left
 * click on the small picture or on the link text opens the maker's web site through eventFilter.
 * The dialog itself filters events for those two labels, so plain QLabels serve as the link.
 */
#include "ancillary/ui/frmAbout.h"

#include "ancillary/ProductInfo.h"
#include "ancillary/SystemInfoViewer.h"
#include "ancillary/ui/ProductPicture.h"
#include "platform/Desktop.h"
#include "platform/ui/MessageBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The two-tone line: a dark line over a light one.
QWidget* twoToneLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(1);
    return line;
}
} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->setPixmap(ProductPicture::product(QSize(120, 144)));
    lblCompanyProduct = new QLabel(ProductInfo::CompanyName, this);
    lblCompanyProduct->setObjectName(QStringLiteral("lblCompanyProduct"));
    lblProductName = new QLabel(ProductInfo::ProductName, this);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    // The product name is eight points larger than the label's own font and bold, so it scales
    // with the desktop's base size.
    QFont big = lblProductName->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    lblProductName->setFont(big);
    Label1 = new QLabel(ProductInfo::Version, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblDescription = new QLabel(ProductInfo::Description(), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setAlignment(Qt::AlignCenter);
    lblDescription->setWordWrap(true);

    Picture4 = new QLabel(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setPixmap(ProductPicture::product(QSize(32, 32)));
    Picture4->setCursor(Qt::PointingHandCursor);
    Picture4->setToolTip(ProductInfo::MakerWebSite);
    Label2 = new QLabel(ProductInfo::MakerWebSiteText(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setCursor(Qt::PointingHandCursor);
    QFont link = Label2->font();
    link.setUnderline(true);
    Label2->setFont(link);
    // An underline and a fixed blue text colour make the label look like a link; the click itself
    // is caught by the event filter.
    QPalette blue = Label2->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 238));
    Label2->setPalette(blue);
    // Both labels report to this dialog, and eventFilter tells them apart by the watched pointer.
    Picture4->installEventFilter(this);
    Label2->installEventFilter(this);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default, so Enter accepts the dialog. System Info has auto-default off, so it does
    // not take Enter even when it has the focus.
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAutoDefault(false);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblCompanyProduct);
    texts->addWidget(lblProductName);
    texts->addWidget(Label1);
    texts->addSpacing(8);
    texts->addWidget(lblDescription);
    texts->addStretch(1);
    auto* linkRow = new QHBoxLayout;
    linkRow->addStretch(1);
    linkRow->addWidget(Picture4);
    linkRow->addWidget(Label2);
    linkRow->addStretch(1);
    texts->addLayout(linkRow);
    auto* upper = new QHBoxLayout;
    upper->addWidget(picture, 0, Qt::AlignTop);
    upper->addSpacing(12);
    upper->addLayout(texts, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* lower = new QHBoxLayout;
    lower->addStretch(1);
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    // The fixed size constraint holds the dialog at its layout's size hint, so the operator cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(upper);
    layout->addWidget(twoToneLine(this));
    layout->addLayout(lower);
    setMinimumWidth(420);

    // Esc closes through QDialog's own reject.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::StartSysInfo() {
    // The message appears only when the viewer reports that it could not start.
    if (!SystemInfoViewer::StartSysInfo())
        MessageBox::show(this, SystemInfoViewer::UnavailableText(), MessageBox::NoIcon, MessageBox::Ok);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    // Acts on release, not press, and only for the left button, then consumes the event. Every
    // other event, and every event of any other object, goes on to QDialog.
    if ((watched == Label2 || watched == Picture4) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A browser that fails to open is not reported.
        Desktop::openUrl(QUrl(ProductInfo::MakerWebSite));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
