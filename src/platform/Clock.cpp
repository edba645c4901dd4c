#include "platform/Clock.h"

namespace {
QDateTime& fixedMoment() {
    static QDateTime moment;
    return moment;
}
} // namespace

QDate Clock::today() {
    return now().date();
}

QDateTime Clock::now() {
    const QDateTime& fixed = fixedMoment();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

void Clock::setNow(const QDateTime& fixed) {
    fixedMoment() = fixed;
}

void Clock::reset() {
    fixedMoment() = QDateTime();
}
