#pragma once

#include <QStringList>

// The tables of db.mdb, their defaults and indexes. The one place the schema is written down:
// the build makes the template db.mdb from it and tests make fresh databases from it.
//
// Conventions the statements of the program rely on:
// - ids are INTEGER PRIMARY KEY AUTOINCREMENT: assigned from 1 upward, never reused;
// - date-times are text "yyyy-MM-dd HH:mm:ss" (see SqlDateTime), so they sort and compare as text;
// - yes/no columns hold 0 or 1;
// - money columns hold whole cents as integers (see Money), so no amount is ever rounded;
// - text columns compare and sort without regard to letter case (COLLATE NOCASE).
class Schema {
public:
    static QStringList tableNames();
    // CREATE TABLE / CREATE INDEX / CREATE TRIGGER statements and the settings row, in order.
    static QStringList statements();
    // Brings a db.mdb written before the links carried their stay dates up to the schema above:
    // the two columns, filled from the bookings, their index and the triggers that keep them, and
    // the stay index (see StayIndex).
    static QStringList upgradeStatements();
};
