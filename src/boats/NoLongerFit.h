#pragma once

#include "boats/BoatStore.h"
#include "boats/FitRule.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Database;

// The list of bookings whose boat no longer fits its slip, as the operator reads it: each row of
// BoatStore::bookingsNoLongerFitting with the customer's name and the measures that break the rule.
namespace NoLongerFit {
struct Row {
    BoatStore::MisfitBooking booking;
    int misfits = FitRule::Fits; // an OR of FitRule::Misfit
};

// The rows at `now` under the marina's limits, in the order of bookingsNoLongerFitting. False with
// the engine's message when a read failed.
bool load(Database& db, const QDateTime& now, const FitLimits& limits, QList<Row>* rows, QString* error = nullptr);

// What is wrong, for the operator: each broken line with the boat's and the slip's measures, in
// `unit` ("ft" or "m").
QString problem(const Row& row, const FitLimits& limits, const QString& unit);
} // namespace NoLongerFit
