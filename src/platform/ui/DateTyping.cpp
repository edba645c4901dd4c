#include "platform/ui/DateTyping.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QWidget>

DateTyping::DateTyping(QDateTimeEdit* picker) : QObject(picker), m_picker(picker) {
    picker->installEventFilter(this);
}

void DateTyping::install(QDateTimeEdit* picker) {
    new DateTyping(picker);
}

namespace {
// The control Tab (or Shift+Tab) reaches from the picker, leaving its parts behind.
QWidget* neighbour(QWidget* picker, bool forward) {
    QWidget* w = picker;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == picker)
            return nullptr;
        if (w->window() == picker->window() && !picker->isAncestorOf(w) && !w->focusProxy() && w->isVisible() &&
            w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}
} // namespace

bool DateTyping::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_picker || m_forwarding || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A picker would stop Tab at each of its parts (month, day, year; hour, minute, AM/PM): Tab
    // goes on to the next control, and the arrow keys move between the parts.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        m_movedOn = false;
        if (QWidget* next = neighbour(m_picker, forward)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        return false;
    }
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
