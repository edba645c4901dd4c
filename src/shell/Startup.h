#pragma once

#include <QString>

class SettingsStore;

// The steps of start-up that need no window.
namespace Startup {
// Whether the marina's settings file can be read; false with the message for the operator, which
// names the file and the reason. A file that does not exist yet is fine (the first start).
bool CheckSettings(const SettingsStore& settings, QString* message);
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
