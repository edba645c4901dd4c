#include "shell/ui/BackupCommands.h"

#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "data/Backups.h"
#include "platform/Clock.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmRestoreBackup.h"

#include <QDir>

namespace BackupCommands {

void DailyBackup(AppContext& context, QWidget* parent) {
    // A server database is backed up by its server, not by each desk.
    if (!context.hasDatabase() || context.db().hasOwnBackups())
        return;
    SettingsStore& settings = context.settings();
    QString error;
    // The check of a large marina's copy takes seconds, once a day.
    BusyCursor busy;
    const bool made = Backups::makeDaily(context.db(), Clock::today(), nullptr, &error);
    busy.release();
    if (made) {
        if (!settings.config(SettingKeys::BackupFailureTold, QString()).isEmpty())
            settings.setConfig(SettingKeys::BackupFailureTold, QString());
        return;
    }
    // Told once: a full disk or a read-only folder would otherwise greet the operator every morning.
    if (!settings.config(SettingKeys::BackupFailureTold, QString()).isEmpty())
        return;
    settings.setConfig(SettingKeys::BackupFailureTold, Clock::today().toString(Qt::ISODate));
    MessageBox::exclamation(
        parent, QStringLiteral("The daily backup of the database could not be written to %1.\n\n%2\n\nThe program "
                               "works on without it and tries again at each start; this message is not shown again "
                               "until a backup has been written.")
                    .arg(QDir::toNativeSeparators(Backups::folderFor(context.db().path())), error));
}

void RestoreBackup(AppContext& context, QWidget* parent, const std::function<void()>& reload) {
    if (!context.hasDatabase())
        return;
    if (context.db().hasOwnBackups()) {
        MessageBox::information(parent, QStringLiteral("This reservation book is kept on the database server %1, "
                                                       "which every desk shares. Its backups are made and restored "
                                                       "on the server.")
                                            .arg(Database::displayName(context.db().path())));
        return;
    }
    frmRestoreBackup dialog(Backups::folderFor(context.db().path()), parent);
    Modal::exec(dialog);
    if (dialog.chosenPath().isEmpty())
        return;
    QString kept, error;
    BusyCursor busy;
    const bool restored = Backups::restore(context.db(), dialog.chosenPath(), Clock::now(), &kept, &error);
    busy.release();
    if (!restored) {
        MessageBox::critical(
            parent, QStringLiteral("The backup could not be restored; the database is as it was.\n\n") + error);
        return;
    }
    // A fresh connection: nothing read or prepared before the restore outlives it.
    const QString path = context.db().path();
    context.setDatabase(nullptr);
    context.setDatabase(Database::open(path, &error));
    // The views let go of the old connection before any message lets them paint again.
    reload();
    if (!context.hasDatabase()) {
        MessageBox::critical(parent,
                             QStringLiteral("Unable to open database ") + path + QStringLiteral("\n\n") + error);
        return;
    }
    MessageBox::information(parent, QStringLiteral("The backup has been restored. The database as it was before is "
                                                   "kept as %1.")
                                        .arg(QDir::toNativeSeparators(kept)));
}

} // namespace BackupCommands
