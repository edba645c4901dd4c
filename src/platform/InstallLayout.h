#pragma once

#include <QString>

// Where the files the program ships (help pages, tips, the empty database template) are found.
// Run from its build folder they lie beside the program; installed under a prefix they lie in
// <prefix>/share/berthwise while the program is in <prefix>/bin.
namespace InstallLayout {
// The folder of the shipped files for a program in programDir: the program's own folder when it
// holds the help pages, else the installed share folder when that holds them, else the program's
// folder (so what is missing is named where a build would have put it).
QString ShareFolder(const QString& programDir);
// The installed share folder for a program in programDir, whether or not it exists.
QString InstalledShareFolder(const QString& programDir);
// The shipped files inside a share folder.
QString HelpFolder(const QString& shareFolder);
QString TemplateDatabase(const QString& shareFolder);
} // namespace InstallLayout
