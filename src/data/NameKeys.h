#pragma once

#include <QStringList>

class Database;

// Customer names are listed in the order of every alphabet (letter case folded, accents set aside
// first), read from the key columns customer.FirstNameKey and customer.LastNameKey. The key is a
// text that sorts byte by byte in that order, so the book needs no collation of the program's own:
// the sqlite3 shell, Python and any other tool read and write it as a plain SQLite file.
//
// Who writes a key: on a file, the program's own connection keeps them (triggers of that connection
// only, with the function UnicodeText registers there); when another tool changes a name, a plain
// trigger in the file empties its keys and the next open fills them again. On a server, a trigger
// of the book computes them for every writer.
namespace NameKeys {
// The indexes over the keys and the trigger that empties a stale key (a file), or the function,
// trigger and indexes (a server). The columns themselves are in the tables' statements.
QStringList fileStatements();
QStringList serverStatements();
// The functions among them, made again by an upgrade that changes them.
QStringList serverFunctions();
// An existing book's columns, added by the upgrade before the statements above.
QStringList addColumns(bool server);
// Fills every key of the book (the upgrade), on either engine.
bool fill(Database& db, QString* error = nullptr);
// On a file opened by the program: the keys of this connection's writes are kept from now on, and
// those another tool left empty are filled (unless the file is read-only).
bool keep(Database& db, QString* error = nullptr);
// Whether some name of the book has no key yet (another tool wrote it since the open); true too
// when that could not be read.
bool anyStale(const Database& db);
} // namespace NameKeys
