/*
 * Builds the frame shared by the main window's views: a panel that fills its own background, with
 * a centred bold heading of fixed height over an empty, margin-free layout that takes all the
 * remaining height.
 */
#include "context/ui/ViewPanel.h"

#include "platform/ui/Accessibility.h"

#include <QLabel>
#include <QVBoxLayout>

ViewPanel::ViewPanel(const QString& objectName, const QString& heading, const QString& headingName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
    setAutoFillBackground(true);
    // One view is on show at a time: its controls' Alt letters need only avoid the menus'.
    Accessibility::setMnemonicScope(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    m_heading = new QLabel(heading, this);
    m_heading->setObjectName(headingName);
    m_heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont bold = m_heading->font();
    bold.setBold(true);
    // The label's own size grows by a quarter: a 9-point font becomes 11.25 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    m_heading->setFont(bold);
    m_heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_heading);
    m_content = new QVBoxLayout;
    m_content->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the contents every pixel of height the heading leaves.
    layout->addLayout(m_content, 1);
}
