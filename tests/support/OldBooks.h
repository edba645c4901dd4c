#pragma once

#include <QString>

class Database;

// Turns a fresh book back into the format the upgrade tests start from, on either engine.
namespace OldBooks {
// Format version 4: dates and amounts unchecked by the book, the customer name indexes in the
// program's collation, no name key columns; on a server no version row either (the format the
// server books were in before they kept one). False, with the reason, when a statement failed.
bool makeVersionFour(Database& db, QString* error = nullptr);
// Format version 8: no boats, no slip depths, no fit of a boat in its slip.
bool makeVersionEight(Database& db, QString* error = nullptr);
// Format version 7: a server book's functions name the book's own functions and tables unqualified
// (its pg_dump does not restore), and the links' stay copies take any write.
bool makeVersionSeven(Database& db, QString* error = nullptr);
// Lifts the checks of dates and amounts, as in a book written before it had them.
bool liftValueRules(Database& db, QString* error = nullptr);
} // namespace OldBooks
