#pragma once

#include <QString>

class SettingsStore;

// The steps of start-up that need no window.
namespace Startup {
// The first call of every program (the window program and the command-line tools), before it
// writes anything: a write beyond the file-size limit (ulimit -f) then fails with EFBIG and is
// reported like a full disk, instead of the signal ending the program without a word.
void PrepareProcess();

// Who reads the settings: the window program tells the operator it closes, a command-line tool
// that it did nothing.
enum class SettingsReader { Window, Tool };
// Whether the marina's settings file can be read; false with the message for the operator, which
// names the file and the reason. A file that does not exist yet is fine (the first start). Every
// program refuses to go on without it, the same way.
bool CheckSettings(const SettingsStore& settings, QString* message, SettingsReader reader = SettingsReader::Window);
// The database folder from "DBPath", read literally: absent or empty means the program's folder;
// a folder that ends in neither "/" nor "\" gets "/" appended. Nothing is written back.
QString ResolveDatabaseFolder(const SettingsStore& settings, const QString& programDir);
// The file the program opens: folder + "db.mdb".
QString DatabaseFile(const QString& folder);
// The server database the settings name instead of db.mdb; empty for a single desk's file.
QString ServerAddress(const SettingsStore& settings);
// "FirstRun" as it was, then cleared, so the first-run questions come at most once.
bool TakeFirstRunFlag(SettingsStore& settings);
// "Show Tips at Startup": anything but a number 0 shows the tip window.
bool ShowTipsAtStartup(const SettingsStore& settings);
// The currency symbol of the user's locale.
QString GetLocaleText();
} // namespace Startup
