#pragma once

#include "boats/FitRule.h"

class Database;
class QWidget;

// What Confirm asks about a booking's boat, before the booking is confirmed:
// - measures typed on the dates step without picking a boat, for a booking whose customer is
//   known, may become a new boat of the customer (named by the customer's Boat Name) that the
//   booking then names;
// - a boat whose insurance policy expires before the departure warns, naming the date.
namespace BoatAtConfirm {
// typed: the measures typed, or nullptr when a boat was picked or nothing typed. *savedBoatId
// gets the id of a boat saved here (0 when none). False, after telling the operator, when the
// booking is not to be confirmed now: the operator said no, or a read or a write failed.
bool check(QWidget* parent, Database& db, qint64 bookingId, const BoatSize* typed, qint64* savedBoatId);
} // namespace BoatAtConfirm
