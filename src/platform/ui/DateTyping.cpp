#include "platform/ui/DateTyping.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>

DateTyping::DateTyping(QDateTimeEdit* picker) : QObject(picker), m_picker(picker) {
    picker->installEventFilter(this);
}

void DateTyping::install(QDateTimeEdit* picker) {
    new DateTyping(picker);
}

bool DateTyping::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_picker || m_forwarding || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!plain || text.size() != 1) {
        m_movedOn = false;
        return false;
    }
    const QChar c = text.at(0);
    if (c.isDigit()) {
        // Typed through here, to see whether the part it completed moved the picker on.
        const int before = m_picker->currentSectionIndex();
        m_forwarding = true;
        QCoreApplication::sendEvent(m_picker, event);
        m_forwarding = false;
        m_movedOn = m_picker->currentSectionIndex() != before;
        return true;
    }
    if (!c.isLetter() && m_movedOn) {
        m_movedOn = false;
        return true;
    }
    m_movedOn = false;
    return false;
}
