#pragma once

#include <QString>
#include <QStringList>

class Database;

// What the book holds of boats and their fit, on both engines (see Schema for the rest):
// - table boat, one row per boat of a customer; sizes are numbers in the marina's unit (NULL:
//   unknown), Type is sail, motor or other, InsuranceExpiry a date in the stored form
//   ("yyyy-MM-dd 00:00:00");
// - slip.Depth (NULL: unknown), booking.BoatID (NULL for bookings without a boat) and
//   booking.FitOverride, the reason a booking keeps a boat in a slip it does not fit ('' when none);
// - a boat named by a booking is not removed, and a booking names only a boat that is there (on a
//   file by triggers, so that a script with the keys off keeps the rule too; on a server by a
//   foreign key);
// - a booking of a boat into a slip it does not fit (FitRule) is refused unless FitOverride holds a
//   reason: when a link to a slip is written or moved, and when the booking's BoatID or FitOverride
//   changes. A change of a boat's or a slip's measures is taken: BoatStore::bookingsNoLongerFitting
//   lists what it leaves behind.
namespace BoatSchema {
// The words of the refusal, the same on both engines.
inline const char* const kMisfitRefusal =
    "The boat does not fit the slip: the booking needs a reason in FitOverride to keep it there.";
inline const char* const kBoatInUse = "The boat is named by a booking and cannot be removed.";

// The boat table's CREATE statement of each engine.
QString fileTable();
QString serverTable();
// The indexes and triggers of a fresh file or server book, run after every table is made.
QStringList fileStatements();
QStringList serverStatements();
// The format step that brings a book of either engine to boats (columns, table, indexes, triggers).
bool upgrade(Database& db, QString* error = nullptr);
} // namespace BoatSchema
