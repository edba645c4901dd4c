#pragma once

#include "platform/Progress.h"

#include <QString>

#include <functional>
#include <memory>

class AppContext;
class QWidget;

// The automatic daily backup, the checks of the file left from its open, and File > Restore
// Backup...
namespace BackupCommands {
// Once the window is up: today's copy of the database, when there is none yet, made on a thread of
// its own while the operator works. A copy that cannot be written is told once; later starts try
// again quietly until one succeeds. Returns the backup's Progress (null when none is made: a
// server, or today's copy is there); `ended` runs on the window's thread when it is over.
std::shared_ptr<Progress> DailyBackup(AppContext& context, QWidget* parent, const std::function<void()>& ended = {});
// Once the window is up: the checks of the file that its open left for later (damaged pages,
// records that break the rules), on a connection of their own, unless the file is unchanged since
// its last clean check. A damaged file is told at once and the book takes no more writes; where
// there are copies and a `restore` is given, the operator is asked whether to restore one now and
// `restore` runs on Yes. Broken records are told as at open. Null when nothing runs (a server, an
// unchanged file).
std::shared_ptr<Progress> CheckFile(AppContext& context, QWidget* parent, const std::function<void()>& ended = {},
                                    const std::function<void()>& restore = {});
// Lets the operator choose a copy and puts it in place of the database, reopening the
// connection; `reload` then makes every view read the restored database (or let go of the old
// connection when the file could not be opened again).
void RestoreBackup(AppContext& context, QWidget* parent, const std::function<void()>& reload);
// A start whose book would not open (`failure` says why): when the file is damaged and there are
// copies, asks whether to restore one and restores the chosen copy, keeping the damaged file as it
// is. Restored: the caller opens the book again. NotOffered: nothing was said yet.
enum class StartRestore { NotOffered, NotRestored, Restored };
StartRestore OfferRestoreAtStart(const QString& path, const QString& failure, QWidget* parent);
} // namespace BackupCommands
