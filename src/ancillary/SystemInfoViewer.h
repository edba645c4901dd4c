#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The desktop's system information viewer, started from the about window.
namespace SystemInfoViewer {

struct Viewer {
    QString program;
    QStringList arguments;
};

// The viewers looked for, in this order: the KDE and hardware-information tools first, because
// they show the whole system; the GNOME system monitor last, which shows less of it.
QList<Viewer> KnownViewers();

// The first known viewer installed on PATH, with its full path as the program; false when none is.
bool FindViewer(Viewer* found);

// Starts the first installed viewer. False when none is installed or it did not start.
bool StartSysInfo();

// What the about window says when no viewer could be started.
QString UnavailableText();

} // namespace SystemInfoViewer
