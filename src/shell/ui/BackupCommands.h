#pragma once

class AppContext;
class QWidget;

// The automatic daily backup and File > Restore Backup...
namespace BackupCommands {
// At start-up: today's copy of the database, when there is none yet. A copy that cannot be
// written is told once; later starts try again quietly until one succeeds.
void DailyBackup(AppContext& context, QWidget* parent);
// Lets the operator choose a copy and puts it in place of the database, reopening the
// connection. True when the connection changed: the caller reloads every view.
bool RestoreBackup(AppContext& context, QWidget* parent);
} // namespace BackupCommands
