#pragma once

#include <QList>
#include <QPair>
#include <QString>

class Database;
class Progress;

// Moves a whole marina from its db.mdb into an empty server database, for a marina that goes from
// one desk to several. Every row of every table is copied with its id, in one transaction: the
// server holds the whole marina afterwards, or nothing of it.
namespace MarinaCopy {
// How many rows of each table were copied, in the order of Schema::tableNames().
struct Report {
    QList<QPair<QString, qint64>> rows;
};

// Whether the source's rows may move to a server: false, naming the bookings that break the booking
// rules, when they do. copy() asks it first; a tool asks it before it makes anything on the server.
bool checkSource(Database& from, QString* error = nullptr);

// Refused, with the reason in *error and nothing written, when
// - the source breaks the booking rules (a slip held by two bookings at once, links to bookings or
//   slips that are not there): the reason names them, so they can be settled in the file first;
// - the target already holds bookings, customers, slips or links (it names what it holds);
// - a value does not fit the server's column (text in a number column, which SQLite allows): the
//   reason names the table, the row's id and the column.
// The identity counters of the target are moved past the copied ids (and past ids the file had
// given out and since deleted), so the next row the server makes gets a new id.
// With a Progress, the copy names the table it copies and counts the rows copied out of all the
// file's rows; cancelled, it stops between two batches, writing nothing, with
// Progress::cancelledMessage().
bool copy(Database& from, Database& to, Report* report = nullptr, QString* error = nullptr,
          Progress* progress = nullptr);

// Rows written per INSERT statement.
constexpr int kBatchRows = 500;
} // namespace MarinaCopy
