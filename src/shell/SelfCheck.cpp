/*
 * Writes one line for each shipped piece (help index, tips, template database, SVG icon), marking
 * it found or MISSING, and folds each result into the value returned. A last line names the
 * database a start would open and where that choice came from. That line is for information only:
 * a server address, or a db.mdb that is absent, never changes the result.
 */
#include "shell/SelfCheck.h"

#include "ancillary/TipBook.h"
#include "data/Database.h"
#include "platform/InstallLayout.h"
#include "shell/DatabaseLocation.h"
#include "shell/Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace SelfCheck {

bool Run(const QString& programDir, const SettingsStore& settings, const QIcon& programIcon, QTextStream& out) {
    bool all = true;
    // Once any check fails, all stays false. The status column is 9 characters wide and the name
    // column is padded to 10, so the paths line up.
    auto line = [&](bool ok, const QString& what, const QString& where, const QString& why = {}) {
        all = all && ok;
        out << (ok ? "found    " : "MISSING  ") << what.leftJustified(10) << ' ' << QDir::toNativeSeparators(where);
        if (!why.isEmpty())
            out << " (" << why << ')';
        out << '\n';
    };
    const QString share = InstallLayout::ShareFolder(programDir);
    const QString helpIndex = QDir(InstallLayout::HelpFolder(share)).filePath(QStringLiteral("index.html"));
    line(QFileInfo(helpIndex).isFile(), QStringLiteral("help"), helpIndex);

    const QString tips = TipBook::TipFile(share);
    QFile tipFile(tips);
    // The tips count as present only when the file opens and its first line holds more than
    // blanks. An empty file, or one whose first line is blank, is reported MISSING.
    const bool tipsRead = tipFile.open(QIODevice::ReadOnly) && !tipFile.readLine().trimmed().isEmpty();
    line(tipsRead, QStringLiteral("tips"), tips);

    const QString templateFile = InstallLayout::TemplateDatabase(share);
    QString why;
    // fileHoldsTheTables fills why. When it is non-empty, the reason is printed in parentheses
    // after the path.
    line(Database::fileHoldsTheTables(templateFile, &why), QStringLiteral("template"), templateFile, why);

    // The icon is an SVG: without Qt's SVG icon engine it comes out empty.
    line(!programIcon.pixmap(64, 64).isNull(), QStringLiteral("icon"), QStringLiteral(":/icons/berthwise.svg"),
         programIcon.pixmap(64, 64).isNull() ? QStringLiteral("the SVG support of Qt is missing") : QString());

    const QString server = Startup::ServerAddress(settings);
    // With a server named, the local db.mdb choice is never reported, because the program would
    // not open it.
    if (!server.isEmpty()) {
        out << "database  " << Database::displayName(server) << " (from DBServer, a shared server)\n";
        return all;
    }
    const DatabaseLocation::Choice choice = DatabaseLocation::Choose(settings, programDir);
    const QString database = Startup::DatabaseFile(choice.folder);
    QString state;
    switch (choice.source) {
    case DatabaseLocation::Source::Setting:
        state = QStringLiteral("from DBPath");
        break;
    case DatabaseLocation::Source::ProgramFolder:
        state = QStringLiteral("beside the program");
        break;
    case DatabaseLocation::Source::UserFolder:
        state = QStringLiteral("the user's data folder");
        break;
    }
    // In the user's data folder a missing file is expected before the first start, so it is
    // described as still to be made. Elsewhere it reads, for example, "(from DBPath; not there)".
    // Neither case changes the returned value.
    if (!QFileInfo::exists(database))
        state += choice.source == DatabaseLocation::Source::UserFolder
                     ? QStringLiteral("; the first start makes it from the template")
                     : QStringLiteral("; not there");
    out << "database  " << QDir::toNativeSeparators(database) << " (" << state << ")\n";
    return all;
}

} // namespace SelfCheck
