#pragma once

#include <QString>
#include <QStringList>

class Database;

// Older db.mdb files are brought up to the present schema when they are opened. The file's
// format version is SQLite's user_version; each later format change adds one step here. A step
// runs whole or not at all, together with the new version number, so a failure leaves the file
// as it was.
namespace SchemaUpgrade {
// The format version that Schema::statements() writes.
constexpr int kCurrentVersion = 6;

bool readVersion(Database& db, int* version, QString* error = nullptr);
// Inside the caller's transaction (a new file) or its own.
bool writeVersion(Database& db, int version, QString* error = nullptr);
bool bringUpToDate(Database& db, QString* error = nullptr);
// The records of a file that break the booking rules: slip links naming a booking or slip that
// is not there, and slips held by two bookings at once (files written before the database
// refused them). One sentence each, appended to *breaches. False only when the reads failed.
bool ruleBreaches(Database& db, QStringList* breaches, QString* error = nullptr);
} // namespace SchemaUpgrade
