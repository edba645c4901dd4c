#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class Database;

// A booking in the making is a hold: its row is written with State 'held' and a HeldUntil moment,
// and its slip links hold the slips like any booking's, so no other desk can take them. It is no
// booking yet: the views leave it out (see StayWindow). A hold that nobody renews expires; from
// then on every read counts its slips free, and the next write that books slips (or the next open
// of the book) removes it, so a desk that died in the middle of a booking blocks nothing for long.
//
// Rows written without a state (by an older program or a script) count as confirmed bookings.
//
// Confirmation numbers are given when a hold is confirmed, inside the confirming transaction: on a
// file that transaction holds the write lock, so the largest number plus one is free; on a server
// the sequence booking_confirmation_seq gives each desk its own. A unique index over the non-empty
// numbers refuses a repeat from any writer.
namespace BookingHolds {
// How long a hold lasts without being renewed. The one place the wizard asks; it becomes the
// marina's HoldMinutes setting once the settings live in the book.
constexpr int kDefaultHoldMinutes = 30;
int holdMinutes();
// Test hook: holds written from now on last this long (0 or less: the default again).
void setHoldMinutes(int minutes);

// The HeldUntil text of a hold written or renewed at now.
QString heldUntil(const QDateTime& now);

// Statements on the booking ids: every hold that has expired at the moment bound to its one
// placeholder; and every row that is no confirmed booking (none bound).
QString expiredIds();
QString notBookedIds();

// The states a row may carry.
QStringList states();

// Removes the holds expired at now, their links with them, in one transaction (or the caller's).
bool removeExpired(Database& db, const QDateTime& now, QString* error = nullptr);
// Moves the hold's expiry on to now plus the hold time; nothing for a confirmed booking.
bool renew(Database& db, qint64 bookingId, const QDateTime& now, QString* error = nullptr);
// Whether the row is a hold (false for a confirmed booking or no row).
bool isHeld(Database& db, qint64 bookingId, bool* held, QString* error = nullptr);
// Makes the hold a confirmed booking and, when it has no slip confirmation number, gives it the
// next one (in *number: the number it has afterwards). A confirmed booking keeps its number.
bool confirm(Database& db, qint64 bookingId, QString* number, QString* error = nullptr);
// The number the next confirmed hold would get if no other desk confirms first, for showing.
bool proposedNumber(Database& db, QString* number, QString* error = nullptr);
// The booking other than bookingId that carries this slip confirmation number (0 for none).
bool numberOwner(Database& db, const QString& number, qint64 bookingId, qint64* owner, QString* error = nullptr);

// At every open of a writable book: removes the expired holds and makes the unique index of the
// numbers when the book lacks it and its numbers allow it.
bool tidyAtOpen(Database& db, QString* error = nullptr);
// Whether the unique index of the numbers can be made: no two bookings share a number.
bool makeNumberIndex(Database& db, QString* error = nullptr);
// One sentence for each number that several bookings share, appended to *breaches.
bool repeatedNumbers(Database& db, int limit, QStringList* breaches, QString* error = nullptr);

// On a server: the sequence moves past every number the book holds, so a copied or upgraded book
// keeps its numbers and never gives one of them again.
bool moveSequencePastNumbers(Database& db, QString* error = nullptr);

// The schema's own statements, for both engines.
QString numberIndexStatement();
QString heldIndexStatement();
} // namespace BookingHolds
