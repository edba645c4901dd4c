#pragma once

#include <QMap>
#include <QStringList>

class Database;

// The tables of db.mdb, their defaults and indexes. The one place the schema is written down:
// the build makes the template db.mdb from it and tests make fresh databases from it.
//
// Conventions the statements of the program rely on:
// - ids are INTEGER PRIMARY KEY AUTOINCREMENT: assigned from 1 upward, never reused;
// - date-times are text "yyyy-MM-dd HH:mm:ss" (see SqlDateTime), so they sort and compare as text;
// - yes/no columns hold 0 or 1;
// - money columns hold whole cents as integers (see Money), so no amount is ever rounded;
// - text columns compare and sort without regard to letter case (COLLATE NOCASE); customer names
//   are ordered without regard to case and accents in every alphabet by their key columns (see
//   NameKeys);
// - stored date-times and amounts keep the rules of ValueRules, whoever writes;
// - the file's schema uses nothing but SQLite's own collations and functions, so that every tool
//   reads and writes it;
// - a slip link names an existing booking and slip, and no slip is held by two bookings at once
//   (foreign keys and triggers; see SlipAvailability for the rule).
// - customers' boats, slips' depths and the fit of a booking's boat in its slips: see BoatSchema.
//
// A server database holds the same tables and columns; see serverStatements().
class Schema {
public:
    static QStringList tableNames();
    // The tables an upgrade step adds: an older book opens without them and gains them on the way.
    static QStringList tablesAddedByUpgrades();
    // CREATE TABLE / CREATE INDEX / CREATE TRIGGER statements and the settings row, in order.
    static QStringList statements();
    // The same schema for a PostgreSQL server (see ServerSchema.cpp).
    static QStringList serverStatements();
    // The functions among them that the book's tables use (those of NameKeys aside), safe to run
    // again: the upgrade makes them anew when their bodies change.
    static QStringList serverFunctions();
    // A function's CREATE statement run so that "bw_schema." in it names the schema the book is
    // made in (see ServerSchema.cpp).
    static QString serverDefinition(const QString& definition);
    // The server's change notices (part of serverStatements): the bw_announce function and the
    // triggers of the tables the views show. Safe to run again on a book that has them, or the
    // table-only notices of older books, which they replace.
    static QStringList serverAnnounceStatements();
    // The notice triggers of one table, naming the rows by idColumn (a BIGINT column), or by
    // the table alone when idColumn is empty.
    static QStringList serverAnnounceTriggers(const QString& table, const QString& idColumn);
    // Brings a db.mdb written before the links carried their stay dates up to the schema above:
    // the two columns, filled from the bookings, their index and the triggers that keep them, and
    // the stay index (see StayIndex).
    static QStringList upgradeStatements();

    // The links' table under a given name (the upgrade builds it beside the old one), and what
    // belongs to it: its indexes and the triggers that keep the stay copies and refuse overlaps.
    static QString linkTable(const QString& name);
    static QStringList linkIndexesAndTriggers();
    static QStringList linkTriggerNames();
    // The file's triggers that keep the links' stay copies equal to their booking's dates whoever
    // writes: other dates written into a link are refused, a link moved to another booking takes
    // its dates.
    static QStringList linkCopyTriggers();
    // The marina's settings, one row per key (see MarinaSettings): the same statement on both
    // engines. On a server its changes are announced by table (serverAnnounceStatements).
    static QString marinaSettingTable();

    // Every table's columns (lower case) as the statements above make them.
    static const QMap<QString, QStringList>& columns();
    // A sentence naming the first column of those that the file lacks; empty when none is missing.
    static QString missingColumn(Database& db);
    // What the book holds now, on either engine: the table's column names in lower case, and
    // whether an index of that name exists. False, with the engine's message, when the read failed.
    static bool presentColumns(Database& db, const QString& table, QStringList* columns, QString* error = nullptr);
    static bool hasIndex(Database& db, const QString& name, bool* present, QString* error = nullptr);
};
