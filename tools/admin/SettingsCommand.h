#pragma once

#include <QStringList>

// berthwise-admin settings: the marina's settings of a book, for administrators and scripts.
//   settings [--db FOLDER_OR_ADDRESS]                  every KEY=VALUE, sorted by key
//   settings [--db FOLDER_OR_ADDRESS] get KEY          the value alone
//   settings [--db FOLDER_OR_ADDRESS] set KEY VALUE    changes one, checked as the windows check it
// The book is found as berthwise-export finds it. Returns the exit status: 0 done, 1 the book
// could not be opened, read or written, 2 wrong arguments, an unknown key or a value refused.
namespace SettingsCommand {
int run(const QStringList& arguments);
// The lines of the tool's help that describe the command.
extern const char* const kHelp;
} // namespace SettingsCommand
