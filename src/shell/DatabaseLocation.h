#pragma once

#include <QString>

class SettingsStore;

// Which db.mdb the program opens. A set "DBPath" names the folder; without it a db.mdb beside the
// program (a program run from its build folder) is the one. An installed program's folder is a
// system folder no operator can write, so otherwise the database lives in the user's data folder,
// made there from the shipped empty template at the first start.
namespace DatabaseLocation {
enum class Source { Setting, ProgramFolder, UserFolder };

struct Choice {
    QString folder; // ends in a separator, as Startup::ResolveDatabaseFolder gives it
    Source source = Source::Setting;
};

// $XDG_DATA_HOME/Berthwise/ (~/.local/share/Berthwise/ when that is not set).
QString UserFolder();

// The folder the program opens its database in. userFolder empty: UserFolder().
Choice Choose(const SettingsStore& settings, const QString& programDir, const QString& userFolder = {});

enum class Preparation { Ready, Copied, Failed };
// For the user's folder: makes the folder and copies the template into it when it holds no
// db.mdb yet (Copied), the copy writable whatever the template's mode. Nothing to do for the
// other sources, nor when the file is there (Ready). Failed with the reason in *error.
Preparation Prepare(const Choice& choice, const QString& templateFile, QString* error = nullptr);

// The book a command-line tool works on. given (its --db option): a folder holding db.mdb, the
// file itself, or a server address. Without it, the book the program would open: the server of
// DBServer in Moorwell.conf, else db.mdb as Choose() finds it.
QString ForTool(const QString& given, const QString& programDir);

// What the operator is told once, when the template has been copied to file: where it is, and
// where the settings file is that can move it.
QString CopiedNotice(const QString& file, const QString& settingsFile);
} // namespace DatabaseLocation
