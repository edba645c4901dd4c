/*
 * Decides which folder holds the program's database and, for the user's data folder, creates the
 * database from the template. Choose tries three sources in order: a set DBPath, then a db.mdb in
 * the folder resolved for the program directory, then the user folder. ForTool maps a tool's --db
 * argument, or the program's own settings, to a file path or server address. Prepare acts only for
 * a UserFolder choice without db.mdb, copying under a temporary name and renaming it into place.
 * CopiedNotice words the message after such a copy.
 */
#include "shell/DatabaseLocation.h"

#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "data/Database.h"
#include "platform/PrivateFiles.h"
#include "shell/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace DatabaseLocation {

QString UserFolder() {
    // GenericDataLocation is $XDG_DATA_HOME, or ~/.local/share without it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Berthwise/");
}

Choice Choose(const SettingsStore& settings, const QString& programDir, const QString& userFolder) {
    // With DBPath set, the resolved folder is chosen whether or not a db.mdb exists there yet.
    if (!settings.config(SettingKeys::DBPath, QString()).isEmpty())
        return {Startup::ResolveDatabaseFolder(settings, programDir), Source::Setting};
    const QString beside = Startup::ResolveDatabaseFolder(settings, programDir);
    // Without DBPath, the resolved folder is chosen only when it already holds the file; otherwise
    // the user folder is used.
    if (QFileInfo::exists(Startup::DatabaseFile(beside)))
        return {beside, Source::ProgramFolder};
    QString folder = userFolder.isEmpty() ? UserFolder() : userFolder;
    // A user folder given as "/tmp/x" becomes "/tmp/x/", keeping the Choice's trailing separator.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return {folder, Source::UserFolder};
}

QString ForTool(const QString& given, const QString& programDir) {
    if (given.isEmpty()) {
        // The settings of the program itself, whichever tool asks.
        SettingsStore settings(QString(), QStringLiteral("berthwise"));
        // A configured server takes precedence over any file the folders would give.
        const QString server = Startup::ServerAddress(settings);
        if (!server.isEmpty())
            return server;
        return Startup::DatabaseFile(Choose(settings, programDir).folder);
    }
    // An existing local directory gets db.mdb appended. A file path, a server address or a path
    // that does not exist is returned as given.
    if (!Database::isServerAddress(given) && QFileInfo(given).isDir())
        return Startup::DatabaseFile(given.endsWith(QLatin1Char('/')) ? given : given + QLatin1Char('/'));
    return given;
}

Preparation Prepare(const Choice& choice, const QString& templateFile, QString* error) {
    const QString file = Startup::DatabaseFile(choice.folder);
    // Setting and ProgramFolder choices are Ready even when their file is absent; the copy happens
    // only in the user folder.
    if (choice.source != Source::UserFolder || QFileInfo::exists(file))
        return Preparation::Ready;
    // The reason is written only when the caller passed somewhere to put it.
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return Preparation::Failed;
    };
    if (!QFileInfo(templateFile).isFile())
        return fail(QCoreApplication::translate(
                        "DatabaseLocation", "The empty database %1 that comes with the program is missing; install the "
                                            "program again.")
                        .arg(QDir::toNativeSeparators(templateFile)));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(choice.folder))
        return fail(QCoreApplication::translate("DatabaseLocation", "The folder %1 cannot be made.")
                        .arg(QDir::toNativeSeparators(choice.folder)));
    // Copied under another name first, so an interrupted copy never stands as the marina's file.
    const QString partial = file + QStringLiteral(".new");
    // QFile::copy does not overwrite, so a partial file left by an interrupted start would make
    // every later copy fail.
    QFile::remove(partial);
    QFile source(templateFile);
    if (!source.copy(partial))
        return fail(QCoreApplication::translate("DatabaseLocation", "The empty database could not be copied to %1: %2.")
                        .arg(QDir::toNativeSeparators(file), source.errorString()));
    // The template is installed read-only; the marina's copy must take bookings.
    PrivateFiles::restrict(partial);
    // If the rename fails, the partial copy is removed so no stray file is left beside the
    // intended db.mdb.
    if (!QFile::rename(partial, file)) {
        QFile::remove(partial);
        return fail(
            QCoreApplication::translate("DatabaseLocation", "The empty database could not be put in place as %1.")
                .arg(QDir::toNativeSeparators(file)));
    }
    return Preparation::Copied;
}

// The paths are shown with the platform's separators, as in the other messages here.
QString CopiedNotice(const QString& file, const QString& settingsFile) {
    return QCoreApplication::translate(
               "DatabaseLocation",
               "Welcome. Your marina's bookings, customers and slips will be kept in a new, empty "
               "database:\n\n%1\n\nCopy this file with your other backups. To keep the database in "
               "another folder, move db.mdb there and set DBPath in Moorwell.conf, the settings file "
               "of this desk:\n\n%2")
        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(settingsFile));
}

} // namespace DatabaseLocation
