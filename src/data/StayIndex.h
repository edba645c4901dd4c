#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

// An R*Tree over the stays of the slip links: one box per bookingslip row, its stay in minutes
// (from the link's copy of the booking's dates) by its slip id. "The links whose stay touches
// these moments" (and "on these slips") is then a box search whose cost depends on what it
// finds, not on how long the longest stay in the table is: one booking typed 27 years long, or
// a marina of seasonal berths, no longer widens every range read of the day list, the free-slip
// list and the advanced calendar.
//
// The boxes are a filter, never the answer: every read keeps its exact conditions on the stored
// dates. So a box only has to contain its stay: minutes are rounded outwards, a stay that runs
// backwards gets the box between its ends, and a link whose dates are not stored in the program's
// form (or lie outside the years 0001 to 5999), or whose slip id is not a 32-bit number, gets the
// whole axis. Triggers on bookingslip keep the boxes; a change of a booking's dates reaches them
// through the links' own date triggers.
class StayIndex {
public:
    static constexpr const char* Table = "bookingslip_stay";

    // The virtual table and its triggers (part of the schema of a new file).
    static QStringList statements();
    // Its triggers alone, and their names (for rebuilding the links' table beside a kept index).
    static QStringList triggers();
    static QStringList triggerNames();
    // Fills the boxes of every link (after a bulk load made without the triggers, or an upgrade).
    static QString fillStatement();
    // Adds the index to a file made before it, all or nothing; nothing to do when it is there.
    static bool upgrade(Database& db, QString* error = nullptr);
    // Whether the file holds the index; the range reads fall back to their plain forms without it.
    static bool present(const Database& db);

    // The links (under the alias given) whose stay touches from..to, as found by the engine's
    // interval index: the tables for FROM, the condition for WHERE and its values, in that order.
    // A filter like the boxes: the reads keep their exact conditions on the dates. On a server the
    // index is a GiST index over the links' stays (see ServerSchema).
    struct Touching {
        QString from;
        QString where;
        QVariantList values;
    };
    static Touching touching(const Database& db, const QString& link, const QString& from, const QString& to);
    // The same kept to the slips lowSlip..highSlip where the index can tell slips apart (the file's
    // boxes hold the slip id; the server's index does not, and the reads' own slip conditions do).
    static Touching touching(const Database& db, const QString& link, const QString& from, const QString& to,
                             qint64 lowSlip, qint64 highSlip);

    // The links whose box meets from..to, read from the boxes alone: one row per link, its id and
    // then, when its box lies strictly inside from..to and names one slip (so its stay lies within
    // from..to, both ends), that slip id; for every other box the value of `otherwise`, a scalar
    // expression that may name the link's id as r.id (with its values). File only: the server has
    // no boxes. A backwards from..to, or one not in the stored form, has no box inside it.
    struct Read {
        QString sql;
        QVariantList values;
    };
    static Read boxesMeeting(const QString& from, const QString& to, const QString& otherwise,
                             const QVariantList& otherwiseValues);

    // The minute axis: minutes from 2000-01-01 00:00 of a stored "yyyy-MM-dd HH:mm:ss" text, the
    // seconds dropped. False when the text is not in that form.
    static bool minuteOf(const QString& stored, qint64* minute);
    // The box search for the links touching from..to (stored texts, either order): lo and hi for
    // "lo <= ? AND hi >= ?" (the later end's minute plus one, and the earlier end's minute). The
    // whole axis when a text is not in the stored form.
    static void span(const QString& from, const QString& to, qint64* upper, qint64* lower);
};
