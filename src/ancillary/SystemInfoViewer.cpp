#include "ancillary/SystemInfoViewer.h"

#include "platform/Desktop.h"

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
        if (path.isEmpty())
            continue;
        if (found)
            *found = {path, viewer.arguments};
        return true;
    }
    return false;
}

bool StartSysInfo() {
    Viewer viewer;
    return FindViewer(&viewer) && Desktop::startProgram(viewer.program, viewer.arguments);
}

} // namespace SystemInfoViewer
