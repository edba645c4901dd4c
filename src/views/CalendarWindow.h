#pragma once

#include "data/StayLengths.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

class Database;

// What the advanced calendar shows in one window of days and slips, read from the database:
// the slips of the columns and, for every cell, the booking that holds it. Only the slips and
// days on screen are read, so a refresh costs the same on a marina of 500 or 5,000 slips.
class CalendarWindow {
public:
    struct Slip {
        qint64 id = 0;
        QString name;
    };

    // What a refresh needs to know about the whole marina, each read by one step down an index:
    // the number of slips, whether the file holds the stay index, and how long the stays run.
    struct Facts {
        int slips = 0;
        bool indexed = false;
        StayLengths stays;
    };
    // Each read gives false with the engine's message when it failed: a view that shows the
    // result must not take a failed read for an empty marina or free slips.
    static bool ReadFacts(const Database& db, Facts* facts, QString* error = nullptr);
    // `count` slips from position `first` (0-based) in the order the slips were added.
    static bool ReadSlips(const Database& db, int first, int count, QList<Slip>* slips, QString* error = nullptr);

    // The booking of each cell of the window that starts on `firstDay`, `days` rows long, with one
    // column per slip id. A slip is booked from the arrival day up to, not including, the day of
    // departure; where two stays claim the same cell the later arrival wins. The result holds
    // days x slipIds.size() ids, row by row; 0 marks a free cell. A hold that has not expired keeps
    // its cells too; its id is added to *held. An expired hold's cells are free.
    static bool BookedCells(const Database& db, const Facts& facts, const QDate& firstDay, int days,
                            const QList<qint64>& slipIds, QVector<qint64>* cells, QString* error = nullptr,
                            QSet<qint64>* held = nullptr);

    // Who holds a booking and for how long, for the tip over a booked cell.
    static QString BookingTip(const Database& db, qint64 bookingId);
    // Who holds a booking, as the tip names them; false with the engine's message when the
    // booking could not be read.
    static bool BookingHolder(const Database& db, qint64 bookingId, QString* who, QString* error = nullptr);
};
