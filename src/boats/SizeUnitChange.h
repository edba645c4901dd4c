#pragma once

#include <QString>

class Database;

// The marina's unit of sizes (MarinaSettings::sizeUnit) changes only here, together with every
// size stored in the book: the slips' length, width and depth, the boats' LOA, beam and draft and
// the three fit allowances, in one transaction (the caller's, when one is open). So a stored 40
// never silently turns from feet into metres. Sizes are kept to a ten-thousandth of the unit.
namespace SizeUnitChange {
// One foot in metres.
constexpr double kMetresPerFoot = 0.3048;

// A size of the other unit in `unit` ("ft" or "m"), kept to a ten-thousandth as the book keeps it.
double convert(double size, const QString& unit);

// Converts and stores `unit` ("ft" or "m"); nothing happens when the book is in that unit already.
// False with the reason, and nothing changed, for another unit or a failed write.
bool change(Database& db, const QString& unit, QString* error = nullptr);
} // namespace SizeUnitChange
