#include "shell/ui/BackupCommands.h"

#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "data/Backups.h"
#include "platform/Clock.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "shell/CleanCheck.h"
#include "shell/ui/frmRestoreBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>

namespace BackupCommands {

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("BackupCommands", text);
}

// Whether the context still has the book the work began on (a restore replaces it).
bool stillOpen(AppContext& context, const QString& path) {
    return context.hasDatabase() && context.db().path() == path;
}
} // namespace

std::shared_ptr<Progress> DailyBackup(AppContext& context, QWidget* parent, const std::function<void()>& ended) {
    // A server database is backed up by its server, not by each desk.
    if (!context.hasDatabase() || context.db().hasOwnBackups())
        return nullptr;
    const QString path = context.db().path();
    const QDate today = Clock::today();
    if (Backups::dailyDone(path, today))
        return nullptr;
    // The copy and its check take seconds on a large marina (a minute on the largest): they run
    // on their own connections while the operator works on.
    QPointer<QWidget> window(parent);
    return LongWork::start(
        &context,
        [path, today](Progress& progress, QString* error) {
            return Backups::makeDaily(path, today, nullptr, error, &progress);
        },
        [&context, window, path, ended](LongWork::Outcome outcome, const QString& error) {
            SettingsStore& settings = context.settings();
            if (outcome == LongWork::Outcome::Done) {
                if (!settings.config(SettingKeys::BackupFailureTold, QString()).isEmpty())
                    settings.setConfig(SettingKeys::BackupFailureTold, QString());
            } else if (outcome == LongWork::Outcome::Failed &&
                       settings.config(SettingKeys::BackupFailureTold, QString()).isEmpty()) {
                // Told once: a full disk or a read-only folder would otherwise greet the operator
                // every morning.
                settings.setConfig(SettingKeys::BackupFailureTold, Clock::today().toString(Qt::ISODate));
                MessageBox::exclamation(
                    window, tr("The daily backup of the database could not be written to %1.\n\n%2\n\nThe program "
                               "works on without it and tries again at each start; this message is not shown "
                               "again until a backup has been written.")
                                .arg(QDir::toNativeSeparators(Backups::folderFor(path)), error));
            }
            if (ended)
                ended();
        });
}

std::shared_ptr<Progress> CheckFile(AppContext& context, QWidget* parent, const std::function<void()>& ended,
                                    const std::function<void()>& restore) {
    // The server keeps its pages whole and checks its rules at open.
    if (!context.hasDatabase() || context.db().isServer())
        return nullptr;
    const QString path = context.db().path();
    if (CleanCheck::unchanged(context.settings(), path))
        return nullptr;
    struct Found {
        QString stamp;
        QString damage;
        QStringList breaches;
    };
    auto found = std::make_shared<Found>();
    QPointer<QWidget> window(parent);
    return LongWork::start(
        &context,
        [path, found](Progress& progress, QString* error) {
            progress.setStage(tr("Checking the database..."));
            // Taken before the check: a write meanwhile makes the next start check again.
            found->stamp = CleanCheck::stampOf(path);
            std::unique_ptr<Database> db = Database::openAnother(path, true, error);
            if (!db)
                return false;
            return Database::checkFile(*db, &found->breaches, &found->damage, error, &progress) ||
                   !found->damage.isEmpty();
        },
        [&context, window, path, found, ended, restore](LongWork::Outcome outcome, const QString&) {
            // A check that could not run (the file busy for long, the program closing) proves
            // nothing either way: the next start checks again.
            if (outcome == LongWork::Outcome::Done && stillOpen(context, path)) {
                if (!found->damage.isEmpty()) {
                    context.db().stopWriting(
                        tr("The database file is damaged: nothing more can be saved in it. Restore a backup with "
                           "File > Restore Backup."));
                    const QString told = tr("%1\n\nThe program stops saving changes in %2. Restore a backup with "
                                            "File > Restore Backup.")
                                             .arg(found->damage, QDir::toNativeSeparators(path));
                    // With copies to choose from, the restore is offered at once.
                    if (restore && window && !Backups::list(Backups::folderFor(path)).isEmpty()) {
                        if (MessageBox::show(window, told + tr("\n\nWould you like to restore a backup now?"),
                                             MessageBox::Critical, MessageBox::Yes | MessageBox::No) == MessageBox::Yes)
                            // After this work has ended: the restore waits for every work behind the window.
                            QTimer::singleShot(0, window.data(), restore);
                    } else {
                        MessageBox::critical(window, told);
                    }
                } else if (!found->breaches.isEmpty()) {
                    MessageBox::exclamation(window, found->breaches.join(QLatin1Char('\n')));
                } else {
                    CleanCheck::remember(context.settings(), found->stamp);
                }
            }
            if (ended)
                ended();
        });
}

namespace {
QString notRestored(const QString& error) {
    return tr("The backup could not be restored; the database is as it was.\n\n%1").arg(error);
}

// The operator's choice among the copies, checked, with the book as it is kept aside: false when
// nothing was chosen or the copy was refused (told here); the book is unchanged either way.
bool chooseAndKeep(const QString& path, QWidget* parent, QString* backup, QString* kept) {
    frmRestoreBackup dialog(Backups::folderFor(path), parent);
    Modal::exec(dialog);
    if (dialog.chosenPath().isEmpty())
        return false;
    // The daily backup or the check still running ends first: two writers must never meet, and a
    // backup of the book being replaced would be of no use.
    LongWork::finishAll();
    *backup = dialog.chosenPath();
    const QDateTime now = Clock::now();
    QString error;
    LongWork::Options options;
    options.title = tr("Restore Backup");
    options.label = tr("Checking the backup...");
    // Until the book itself is written nothing has changed: Cancel loses nothing.
    const LongWork::Outcome checked = LongWork::run(
        parent, options,
        [&](Progress& progress, QString* e) { return Backups::checkAndKeep(path, *backup, now, kept, &progress, e); },
        &error);
    if (checked == LongWork::Outcome::Cancelled)
        return false;
    if (checked != LongWork::Outcome::Done) {
        MessageBox::critical(parent, notRestored(error));
        return false;
    }
    return true;
}

// Writes the chosen copy into the book; nothing may have it open on this side meanwhile.
bool writeBackup(const QString& path, const QString& backup, QWidget* parent, QString* error) {
    LongWork::Options options;
    options.title = tr("Restore Backup");
    options.label = tr("Restoring the backup...");
    options.cancellable = false;
    return LongWork::run(
               parent, options,
               [&](Progress& progress, QString* e) { return Backups::writeInto(path, backup, &progress, e); },
               error) == LongWork::Outcome::Done;
}

QString restoredMessage(const QString& kept) {
    return tr("The backup has been restored. The database as it was before is kept as %1.")
        .arg(QDir::toNativeSeparators(kept));
}
} // namespace

void RestoreBackup(AppContext& context, QWidget* parent, const std::function<void()>& reload) {
    if (!context.hasDatabase())
        return;
    if (context.db().hasOwnBackups()) {
        MessageBox::information(parent, tr("This reservation book is kept on the database server %1, "
                                           "which every desk shares. Its backups are made and restored "
                                           "on the server.")
                                            .arg(Database::displayName(context.db().path())));
        return;
    }
    const QString path = context.db().path();
    QString backup, kept, error;
    if (!chooseAndKeep(path, parent, &backup, &kept))
        return;
    // The views let go of the old connection before the book is written under it: nothing read or
    // prepared before the restore outlives it.
    context.setDatabase(nullptr);
    const bool restored = writeBackup(path, backup, parent, &error);
    QString reopenError;
    context.setDatabase(Database::open(path, &reopenError, nullptr, Database::Checks::Later));
    reload();
    if (!context.hasDatabase()) {
        MessageBox::critical(parent, tr("Unable to open database %1\n\n%2").arg(path, reopenError));
        return;
    }
    if (!restored) {
        MessageBox::critical(parent, notRestored(error));
        return;
    }
    MessageBox::information(parent, restoredMessage(kept));
}

StartRestore OfferRestoreAtStart(const QString& path, const QString& failure, QWidget* parent) {
    // Only a file the engine finds damaged: a missing file, a foreign one or a locked one is no
    // case for a backup.
    if (Database::isServerAddress(path) || !Backups::isDamaged(path) ||
        Backups::list(Backups::folderFor(path)).isEmpty())
        return StartRestore::NotOffered;
    if (MessageBox::question(parent,
                             failure + tr("\n\nThe database file is damaged. Would you like to restore a "
                                          "backup of it now?"),
                             MessageBox::Yes | MessageBox::No) != MessageBox::Yes)
        return StartRestore::NotRestored;
    QString backup, kept, error;
    if (!chooseAndKeep(path, parent, &backup, &kept))
        return StartRestore::NotRestored;
    if (!writeBackup(path, backup, parent, &error)) {
        MessageBox::critical(parent, notRestored(error));
        return StartRestore::NotRestored;
    }
    MessageBox::information(parent, restoredMessage(kept));
    return StartRestore::Restored;
}

} // namespace BackupCommands
