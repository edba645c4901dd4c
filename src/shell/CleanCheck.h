#pragma once

#include "data/Database.h"

#include <QString>

#include <memory>

class SettingsStore;

// Whether a book's file is provably unchanged since it last passed the checks that read all of it
// (damaged pages, records that break the rules), so that a start need not read it through again.
// The proof is a stamp of the file: its path, size and modification time, and the engine's file
// change counter in its header, which every commit changes. The stamp of the last clean check is
// kept for the user in Moorwell.conf (LastCleanCheck), one file at a time.
namespace CleanCheck {
// The file's stamp; empty when the file cannot be read.
QString stampOf(const QString& file);
// Whether the file's stamp is the one kept at its last clean check.
bool unchanged(const SettingsStore& settings, const QString& file);
// Keeps the stamp of a file that passed its checks. It is taken before the checks began: a write
// during them makes the next start check again rather than trust what was not checked.
void remember(SettingsStore& settings, const QString& stamp);
// Opens a book for a program without a window (berthwise-export): the checks run at the door as
// Database::open runs them, unless the file is unchanged since its last clean check; a file that
// passes them without a word is remembered.
std::unique_ptr<Database> open(SettingsStore& settings, const QString& location, QString* error);
} // namespace CleanCheck
