/*
 * Guards the stage text with a lock and turns the atomic counts into thousandths.
 */
#include "platform/Progress.h"

#include <QCoreApplication>

void Progress::setStage(const QString& text) {
    const QMutexLocker locker(&m_lock);
    m_stage = text;
}

QString Progress::stage() const {
    const QMutexLocker locker(&m_lock);
    return m_stage;
}

int Progress::permille() const {
    const qint64 all = total();
    if (all <= 0)
        return -1;
    // Done is capped at total: 150 of 100 gives 1000, and 37 of 200 gives 185.
    const qint64 part = std::min(done(), all);
    return int(part * 1000 / all);
}

QString Progress::cancelledMessage() {
    return QCoreApplication::translate("Progress", "Cancelled.");
}
