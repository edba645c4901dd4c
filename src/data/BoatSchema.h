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
// Measures closer than this count as equal, in the book's rule and in FitRule's.
inline constexpr double kFitTolerance = 1e-6;

// FitRule in SQL: a condition that is true when the boat row (alias `boat`, columns LOA, Beam,
// Draft) does not fit the slip row (alias `slip`, columns length, width, Depth), never NULL. The
// limits are read from the marina's settings in the book (table marinasetting), with the defaults
// of the marina's unit where a setting is missing, so the condition needs no bound value.
// `schema` is put before the settings table's name (for the server's trigger functions, see
// Schema::serverDefinition); `server` picks the engine's way of reading a stored number.
QString sqlMisfit(const QString& boat, const QString& slip, bool server, const QString& schema = QString());
// The condition that a booking row (alias) carries no reason for a boat that does not fit.
QString sqlNoOverride(const QString& booking);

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
