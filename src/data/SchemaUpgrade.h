#pragma once

#include <QString>
#include <QStringList>

class Database;

// The book's format version and the steps that bring an older book up to the present schema, on
// either engine. A file keeps its version as SQLite's user_version; a server book in the one row of
// the table formatversion. Each format change adds one step to the list in SchemaUpgrade.cpp.
//
// A file is brought up to date when it is opened, after a copy of it is put in its backups folder.
// A server book is brought up to date only by an administrator (berthwise-admin upgrade), because
// every desk shares it; a desk refuses to open an older one. A book newer than the program opens
// for reading only: this program does not know the rules the newer one keeps.
namespace SchemaUpgrade {
// The format version that a fresh book gets: the last step's.
int currentVersion();
// Steps before this one are the file's history: a server book was never older.
constexpr int kFirstServerVersion = 4;

bool readVersion(Database& db, int* version, QString* error = nullptr);
// Inside the caller's transaction.
bool writeVersion(Database& db, int version, QString* error = nullptr);
// Runs every step past the book's version in one transaction, together with the new version
// number, so a failure leaves the book as it was. *done gets one line per step run. A file is copied
// into its backups folder first (the copy's path is the first line of *done).
bool bringUpToDate(Database& db, QString* error = nullptr, QStringList* done = nullptr);

// What a desk says of a book of another version.
QString olderServerMessage(const QString& address, int version);
QString newerBookMessage(int version);

// The records that break the booking rules, one sentence each, appended to *breaches: on a file,
// slip links naming a booking or slip that is not there and slips held by two bookings at once
// (files written before the database refused them); on both engines, stored values the book's
// checks refuse today (written before it had them). False only when the reads failed.
bool ruleBreaches(Database& db, QStringList* breaches, QString* error = nullptr);
} // namespace SchemaUpgrade
