#pragma once

#include "data/Database.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// Shared by the reliability tests: child processes of this test program and a picture of the
// whole database to compare before and after a command.
namespace Reliability {
// Starts this test program as a child that runs `mode` (see ChildModes.cpp) instead of the tests.
void startChild(QProcess& process, const QStringList& args);
// Every row of every table (and the next ids), as text: equal pictures, equal data.
QString snapshot(Database& db);
// integrity_check's answer ("ok" when sound).
QString integrity(Database& db);
} // namespace Reliability
