#include "booking/ui/ConfirmPage.h"

#include "booking/BookingText.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

ConfirmPage::ConfirmPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picConfirm"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Booking confirmation details."), this));
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    m_dates = label("lblConfirmDates");
    m_contact = label("lblConfirmContact");
    m_email = label("lblEmail");
    m_email->setText(QStringLiteral("Email"));
    QFont underlined = m_email->font();
    underlined.setUnderline(true);
    m_email->setFont(underlined);
    QPalette blue = m_email->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_email->setPalette(blue);
    m_email->setCursor(Qt::PointingHandCursor);
    m_email->installEventFilter(this);
    m_adultsChildren = label("lblConfirmAdultsChildren");
    for (QLabel* l : {m_dates, m_contact, m_email, m_adultsChildren})
        layout->addWidget(l, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

void ConfirmPage::showConfirmation(const BookingConfirmation& c) {
    m_dates->setText(BookingText::confirmDates(c.from, c.to));
    m_adultsChildren->setText(BookingText::confirmAdultsChildren(c.adults, c.children));
    // A booking whose customer row has gone shows no contact rather than the last one shown.
    m_contact->setText(c.hasCustomer ? BookingText::confirmContact(c.customer) : QString());
}

bool ConfirmPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_email && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit emailClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
