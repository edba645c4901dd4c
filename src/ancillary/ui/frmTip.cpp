/*
 * Builds the Tip of the Day dialog around a TipBook built on the same settings store. The
 * constructor lays out a panel with strip, heading and tip text and ties the checkbox to the
 * ShowTipsAtStartup option. It then loads the tip file and shows either the current tip or the
 * missing-file text. Next Tip moves the book on and shows the tip it lands on.
 */
#include "ancillary/ui/frmTip.h"

#include "ancillary/ui/ProductPicture.h"
#include "context/SettingKeys.h"
#include "context/SettingsStore.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmTip::frmTip(SettingsStore& settings, const QString& tipFile, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_tips(settings) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(tr("Tip of the Day"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // The white panel (the palette's base, so dark in a dark theme): a grey strip with the bulb,
    // the heading, a line and the tip.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("picTip"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    // setColor without a group writes the Active colours into every group, so the panel looks the
    // same whether or not the window has the focus.
    white.setColor(QPalette::Window, white.color(QPalette::Active, QPalette::Base));
    white.setColor(QPalette::WindowText, white.color(QPalette::Active, QPalette::Text));
    panel->setPalette(white);
    auto* strip = new QLabel(panel);
    strip->setAutoFillBackground(true);
    QPalette grey = strip->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    strip->setPalette(grey);
    strip->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The top margin together with the top alignment puts the bulb 12 pixels below the strip's top
    // edge.
    strip->setContentsMargins(0, 12, 0, 0);
    strip->setPixmap(ProductPicture::tipBulb(QSize(40, 48)));
    strip->setFixedWidth(64);
    auto* heading = new QLabel(tr("Did you know..."), panel);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont serif(QStringLiteral("Serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setPointSize(16);
    serif.setBold(true);
    heading->setFont(serif);
    auto* line = new QFrame(panel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    lblTipText = new QLabel(panel);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so a tip is shown exactly as written and never read as rich text.
    lblTipText->setTextFormat(Qt::PlainText);
    // The fixed size keeps the dialog, which is held at its layout's size, from changing size from
    // one tip to the next.
    lblTipText->setFixedSize(330, 120);
    auto* text = new QVBoxLayout;
    text->setContentsMargins(12, 12, 12, 12);
    text->addWidget(heading);
    text->addWidget(line);
    text->addWidget(lblTipText, 1);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(strip);
    panelLayout->addLayout(text, 1);

    chkLoadTipsAtStartup = new QCheckBox(tr("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    cmdNextTip = new QPushButton(tr("&Next Tip"), this);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    // With auto-default off, Enter goes to OK, the default, even when Next Tip has the focus.
    cmdNextTip->setAutoDefault(false);
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkLoadTipsAtStartup);
    buttons->addStretch(1);
    buttons->addWidget(cmdNextTip);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(panel);
    layout->addLayout(buttons);

    // Esc closes through QDialog's own reject.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::StepToNextTip);
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.setOption(SettingKeys::ShowTipsAtStartup, on ? QStringLiteral("1") : QStringLiteral("0"));
    });

    // Opening always ticks the box, and like any change of it that stores "1", even when the
    // operator had switched the tips off.
    chkLoadTipsAtStartup->setChecked(true);
    // When the file cannot be loaded, the label keeps the missing-file text for as long as the
    // book holds no tips.
    if (m_tips.LoadTips(tipFile))
        DisplayCurrentTip();
    else
        lblTipText->setText(TipBook::MissingFileText());
}

void frmTip::DisplayCurrentTip() {
    // With no tips the label keeps whatever it already shows.
    if (m_tips.count() == 0)
        return;
    lblTipText->setText(m_tips.currentTip());
}

void frmTip::StepToNextTip() {
    // The book moves first, so the tip shown is the one after the step.
    m_tips.StepToNextTip();
    DisplayCurrentTip();
}
