/*
 * Searches a fixed list of viewer programs in order and starts the first one found on PATH.
 * StartSysInfo uses the same search, so the viewer started is the one FindViewer reports.
 */
#include "ancillary/SystemInfoViewer.h"

#include "platform/Desktop.h"

#include <QCoreApplication>

namespace SystemInfoViewer {

QList<Viewer> KnownViewers() {
    return {{QStringLiteral("kinfocenter"), {}},
            {QStringLiteral("hardinfo2"), {}},
            {QStringLiteral("hardinfo"), {}},
            {QStringLiteral("gnome-system-monitor"), {}}};
}

bool FindViewer(Viewer* found) {
    for (const Viewer& viewer : KnownViewers()) {
        const QString path = Desktop::findProgram(viewer.program);
        // A program not found on PATH is skipped, so the next one in the list is tried.
        if (path.isEmpty())
            continue;
        // `found` may be null, to ask only whether any viewer is installed.
        if (found)
            *found = {path, viewer.arguments};
        return true;
    }
    return false;
}

QString UnavailableText() {
    return QCoreApplication::translate("SystemInfoViewer", "System Information Is Unavailable At This Time");
}

bool StartSysInfo() {
    Viewer viewer;
    return FindViewer(&viewer) && Desktop::startProgram(viewer.program, viewer.arguments);
}

} // namespace SystemInfoViewer
