#pragma once

#include "boats/FitRule.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

class Database;

// One free slip as the slips step lists it.
struct FreeSlip {
    qint64 id = 0;
    QString name;
    bool railSlip = false;
    QString length;
    QString width;
    bool power = false;
    QString notes;
    bool selected = false; // the booking already holds it
    QString depth;
    SlipSize size;    // the measures as numbers, for the fit of a boat (see FitRule)
    bool fits = true; // the boat of listFreeSlipsThatFit fits it
};

// Which slips a stay may use. Another booking that holds a slip blocks it when the new arrival
// lies within that booking's stay, or the new departure does, or that stay lies wholly within the
// new one; every comparison includes its end points and counts the seconds, so a stay that ends
// at the very moment another begins blocks it.
class SlipAvailability {
public:
    // True when no booking but bookingId holds the slip at a moment of from..to.
    static bool IsSlipAvailable(Database& db, qint64 bookingId, qint64 slipId, const QDateTime& from,
                                const QDateTime& to, QString* error = nullptr);

    // A statement giving the ids of the slips that other bookings hold during from..to (stored
    // date-time texts), with its bound values; for use on its own or inside another statement.
    struct Statement {
        QString sql;
        QVariantList values;
    };
    static Statement busySlipsStatement(Database& db, qint64 bookingId, const QString& from, const QString& to);
    static bool busySlips(Database& db, qint64 bookingId, const QString& from, const QString& to, QSet<qint64>* busy,
                          QString* error = nullptr);

    // The stay of a booking as stored texts; the zero date at midnight at both ends when the
    // booking (or one of its dates) is missing. False with the engine's message when the read failed.
    static bool bookingStay(Database& db, qint64 bookingId, QString* from, QString* to, QString* error = nullptr);

    // Every slip free for the booking's stored stay, in the slip table's own order, with the
    // booking's own slips marked selected. The busy slips are read from the links alone (on a file
    // from the stay index's boxes), then one pass over the slips passes them over.
    static bool listFreeSlips(Database& db, qint64 bookingId, QList<FreeSlip>* slips, QString* error = nullptr);
    // The free slips of listFreeSlips that a boat of the given measures fits (FitRule, under the
    // marina's allowances), the closest fit first (FitRule::closerFit; among equals in the slip
    // table's order). The booking's own slips stay in the list wherever they fall, marked selected
    // and, when the boat does not fit them, with fits false: the list never hides what the booking
    // holds. For the list of every free slip, listFreeSlips.
    static bool listFreeSlipsThatFit(Database& db, qint64 bookingId, const BoatSize& boat, const FitLimits& limits,
                                     QList<FreeSlip>* slips, QString* error = nullptr);
};
