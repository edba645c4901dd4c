#pragma once

#include <functional>

class AppContext;
class QWidget;

// The automatic daily backup and File > Restore Backup...
namespace BackupCommands {
// At start-up: today's copy of the database, when there is none yet. A copy that cannot be
// written is told once; later starts try again quietly until one succeeds.
void DailyBackup(AppContext& context, QWidget* parent);
// Lets the operator choose a copy and puts it in place of the database, reopening the
// connection; `reload` then makes every view read the restored database (or let go of the old
// connection when the file could not be opened again).
void RestoreBackup(AppContext& context, QWidget* parent, const std::function<void()>& reload);
} // namespace BackupCommands
