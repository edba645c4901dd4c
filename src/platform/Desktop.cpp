#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QProcess>

namespace {
struct DesktopState {
    bool testMode = false;
    QStringList calls;
};
DesktopState& state() {
    static DesktopState s;
    return s;
}
} // namespace

bool Desktop::openUrl(const QUrl& url) {
    if (state().testMode) {
        record("open " + url.toString());
        return true;
    }
    return QDesktopServices::openUrl(url);
}

bool Desktop::startProgram(const QString& program, const QStringList& arguments) {
    if (state().testMode) {
        record(("start " + program + " " + arguments.join(' ')).trimmed());
        return true;
    }
    return QProcess::startDetached(program, arguments);
}

void Desktop::setTestMode(bool on) {
    state().testMode = on;
}
bool Desktop::testMode() {
    return state().testMode;
}
QStringList Desktop::calls() {
    return state().calls;
}
void Desktop::clearCalls() {
    state().calls.clear();
}
void Desktop::record(const QString& call) {
    state().calls.append(call);
}
