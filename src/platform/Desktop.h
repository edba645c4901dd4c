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

    static void setTestMode(bool on);
    static bool testMode();
    // Everything asked of the desktop since the last clear: "open <url>" or "start <program> <args>".
    static QStringList calls();
    static void clearCalls();
    static void record(const QString& call);
};
