/*
 * Sends URL opening, program starting and program lookup to Qt's desktop services, process and
 * path calls, unless test mode is on. In test mode each call is answered from one shared state
 * instead, and opens and starts are appended as text to a list the test reads.
 */
#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
struct DesktopState {
    bool testMode = false;
    QStringList calls;
    QStringList installed;
    QStringList failing;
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
        // Failure is looked up by the program's file name alone, so "/usr/bin/x" fails when "x" is
        // in the failing list.
        return !state().failing.contains(QFileInfo(program).fileName());
    }
    return QProcess::startDetached(program, arguments);
}

QString Desktop::findProgram(const QString& name) {
    // In test mode a listed name is found under /usr/bin, and any other name is not found at all.
    if (state().testMode)
        return state().installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    return QStandardPaths::findExecutable(name);
}

void Desktop::setTestPrograms(const QStringList& installed, const QStringList& failing) {
    state().installed = installed;
    state().failing = failing;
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
