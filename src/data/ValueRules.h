#pragma once

#include <QStringList>

class Database;

// What the book itself refuses to store, whoever writes (the program, a script with sqlite3 or
// psql): a date-time that is not a real moment in the one stored form "yyyy-MM-dd HH:mm:ss"
// (NULL stays allowed: no date), and a negative count or amount. Each rule is written once per
// engine here; the fresh schemas and the upgrade take their statements from it.
//
// A server book holds them as CHECK constraints. A file holds them as triggers that refuse the
// row before it is written: an existing file cannot get a CHECK without building each table anew
// (with the links' keys, triggers and stay index around it), and a trigger behaves the same in a
// fresh and an upgraded file. They use only SQLite's own functions, so every tool can write the
// book under them.
namespace ValueRules {
// The triggers of a file.
QStringList fileStatements();
// The constraints of a server book. `validate` false adds them NOT VALID: an existing book that
// holds bad values still takes them; new and changed rows are checked from now on.
QStringList serverStatements(bool validate);
// On a server after adding them NOT VALID: the constraints that no row breaks are validated, so
// that later starts need not look for breaches of them.
bool validateClean(Database& db, QString* error = nullptr);
// One sentence per stored value that breaks a rule (at most `limit` + 1 of them, so the caller can
// tell there are more), e.g. "Booking 12 has an arrival that is no date: soon."
bool breaches(Database& db, int limit, QStringList* found, QString* error = nullptr);
} // namespace ValueRules
