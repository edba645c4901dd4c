#include "platform/Clock.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
// Work on other threads (reports, exports, checks) asks the time while a test may set it.
QMutex& momentLock() {
    static QMutex lock;
    return lock;
}

QDateTime& fixedMoment() {
    static QDateTime moment;
    return moment;
}
} // namespace

QDate Clock::today() {
    return now().date();
}

QDateTime Clock::now() {
    QMutexLocker locker(&momentLock());
    const QDateTime fixed = fixedMoment();
    locker.unlock();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

void Clock::setNow(const QDateTime& fixed) {
    QMutexLocker locker(&momentLock());
    fixedMoment() = fixed;
}

void Clock::reset() {
    QMutexLocker locker(&momentLock());
    fixedMoment() = QDateTime();
}
