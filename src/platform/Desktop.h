#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The desktop's "open" action for mailto: and web addresses, and starting other programs.
// In test mode nothing is opened: the calls are recorded for the test to read.
class Desktop {
public:
    static bool openUrl(const QUrl& url);
    static bool startProgram(const QString& program, const QStringList& arguments = {});
    // The full path of a program found on PATH; empty when it is not installed.
    static QString findProgram(const QString& name);

    static void setTestMode(bool on);
    static bool testMode();
    // Everything asked of the desktop since the last clear: "open <url>" or "start <program> <args>".
    static QStringList calls();
    static void clearCalls();
    static void record(const QString& call);
    // Which programs count as installed in test mode (found as "/usr/bin/<name>"), and which of
    // them fail to start. Both empty by default.
    static void setTestPrograms(const QStringList& installed, const QStringList& failing = {});
};
