#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class Database;

// One slip of the slip configuration's working list. Slips read from the table carry only their
// id, name and whether a booking uses them; slips added in the dialog (id -1) carry everything.
struct SlipEntry {
    qint64 id = -1;
    QString name;
    bool railSlip = false;
    bool hasPower = false;
    double length = 0;
    double width = 0;
    std::optional<double> depth; // at low water; empty when nobody measured it (stored NULL)
    QString notes;
    bool isBooked = false;
};

// Reading the slips for the configuration dialog and writing its working list back.
namespace SlipConfiguration {
// Every slip in id order, each marked when at least one bookingslip row names it.
bool load(Database& db, QList<SlipEntry>* entries, QString* error = nullptr);

// Makes the slip table match the working list, in one transaction: slips missing from the list
// are removed with every booking that used them (and all of those bookings' slip links), the
// customers of those bookings that have no booking left go too, and entries with id -1 are added
// in list order. Nothing changes when any statement fails.
bool apply(Database& db, const QList<SlipEntry>& entries, QString* error = nullptr);

// The two steps apply() is made of, for other commands that change slips inside their own
// transaction (the caller holds it). Removing a slip deletes every booking that used it with all
// of those bookings' slip links, then the slip; the customers of the deleted bookings are added
// to customers (when given) and left in place for the caller to decide on.
bool removeSlipWithBookings(Database& db, qint64 slipId, QSet<qint64>* customers, QString* error = nullptr);
// Adds a new slip with its details; newId (when given) receives the slip's id.
bool addSlip(Database& db, const SlipEntry& entry, qint64* newId = nullptr, QString* error = nullptr);

// A length or width as typed: empty text is 0; otherwise a number in the user's or the plain
// form, or false.
bool readMeasure(const QString& text, double* value);
// A depth as typed: empty text is unknown; otherwise a number of 0 or more in the user's or the
// plain form, or false.
bool readDepth(const QString& text, std::optional<double>* value);
} // namespace SlipConfiguration
