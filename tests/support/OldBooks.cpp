/*
 * Turns a freshly created book, a db.mdb file or a database on the server, back into older format
 * versions so that upgrade tests have something to upgrade. Each step builds a list of SQL
 * statements for the engine in use and hands it to run, which executes them in order and stops at
 * the first failure with the reason in error. Older formats are reached by chaining: version 7
 * first applies the version 8 step and version 4 first applies version 7, so each step undoes only
 * what was added after the next older format. The last statement of each step records the format
 * number, in the formatversion table on the server and in user_version on a file.
 */
#include "support/OldBooks.h"

#include "data/Database.h"

#include <QStringList>

namespace {
// Finds the book's value rules by name and returns the statements that drop them without running
// them: on the server, check constraints in the current schema whose names end in "_rule"; on a
// file, triggers whose names contain "_rule_on_".
QStringList valueRuleDrops(Database& db) {
    QStringList statements;
    if (db.isServer()) {
        // The C++ string yields LIKE '%\_rule', where the backslash makes the underscore literal
        // instead of a one-character wildcard; the regclass cast gives the table name as it would
        // be written in SQL.
        Query q =
            db.query("SELECT CAST(CAST(conrelid AS regclass) AS text), conname FROM pg_constraint WHERE contype = 'c'"
                     " AND conname LIKE '%\\_rule' AND connamespace = (SELECT oid FROM pg_namespace"
                     " WHERE nspname = current_schema())");
        while (q.next())
            statements
                << QString("ALTER TABLE %1 DROP CONSTRAINT %2").arg(q.value(0).toString(), q.value(1).toString());
    } else {
        // GLOB matches with * and is case-sensitive.
        Query q = db.query("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name GLOB '*_rule_on_*'");
        while (q.next())
            statements << "DROP TRIGGER " + q.value(0).toString();
    }
    return statements;
}

// Stops at the first failing statement and returns false with the reason in error; an empty list
// succeeds.
bool run(Database& db, const QStringList& statements, QString* error) {
    for (const QString& statement : statements)
        if (!db.exec(statement, {}, error))
            return false;
    return true;
}
} // namespace

namespace OldBooks {
// Drops every value rule currently in the book, on either engine.
bool liftValueRules(Database& db, QString* error) {
    return run(db, valueRuleDrops(db), error);
}

// Removes boats, slip depths and the fit checks; on the server each trigger is dropped before the
// function it calls, and on a file the triggers and the index on BoatID go first, because SQLite
// will not drop a column that an index or trigger still uses.
bool makeVersionEight(Database& db, QString* error) {
    if (db.isServer())
        return run(db,
                   {"DROP TRIGGER bookingslip_fit ON bookingslip", "DROP TRIGGER booking_fit ON booking",
                    "DROP FUNCTION bw_link_fit()", "DROP FUNCTION bw_booking_fit()",
                    "ALTER TABLE booking DROP COLUMN BoatID, DROP COLUMN FitOverride", "DROP TABLE boat",
                    "ALTER TABLE slip DROP COLUMN Depth", "UPDATE formatversion SET Version = 8"},
                   error);
    return run(db,
               {"DROP TRIGGER bookingslip_fit_on_link", "DROP TRIGGER bookingslip_fit_on_move",
                "DROP TRIGGER booking_fit_on_boat", "DROP TRIGGER booking_boat_on_insert",
                "DROP TRIGGER booking_boat_on_update", "DROP TRIGGER boat_in_use", "DROP TRIGGER boat_in_use_on_move",
                "DROP INDEX booking_boat", "ALTER TABLE booking DROP COLUMN BoatID",
                "ALTER TABLE booking DROP COLUMN FitOverride", "DROP TABLE boat", "ALTER TABLE slip DROP COLUMN Depth",
                "PRAGMA user_version = 8"},
               error);
}

// After the version 8 step, the server's functions are replaced by bodies that call bw_stamp and
// bw_name_key and name the booking tables unqualified, and the trigger guarding the links' copies
// is dropped before its function; a file only loses its two triggers.
bool makeVersionSeven(Database& db, QString* error) {
    if (!makeVersionEight(db, error))
        return false;
    // The functions as version 7 wrote them, naming the book's own functions and tables by the
    // search path of whoever ran them, and the links' copies open to any writer.
    if (db.isServer())
        return run(db,
                   {"CREATE OR REPLACE FUNCTION bw_days(t text) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT"
                    " PARALLEL SAFE AS $$ SELECT date_part('epoch', bw_stamp(t)) / 86400.0 $$",
                    "CREATE OR REPLACE FUNCTION bw_stay(a text, b text) RETURNS tsrange LANGUAGE plpgsql IMMUTABLE"
                    " STRICT PARALLEL SAFE AS $$ DECLARE x timestamp := bw_stamp(a); y timestamp := bw_stamp(b);"
                    " BEGIN RETURN tsrange(least(x, y), greatest(x, y), '[]'); END $$",
                    "CREATE OR REPLACE FUNCTION bw_link_dates() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                    " SELECT FromDate, ToDate INTO NEW.StayFrom, NEW.StayTo FROM booking WHERE id = NEW.BookingID;"
                    " RETURN NEW; END $$",
                    "CREATE OR REPLACE FUNCTION bw_booking_dates() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                    " UPDATE bookingslip SET StayFrom = NEW.FromDate, StayTo = NEW.ToDate WHERE BookingID = NEW.id;"
                    " RETURN NULL; END $$",
                    "CREATE OR REPLACE FUNCTION bw_customer_keys() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                    " NEW.FirstNameKey := bw_name_key(NEW.FirstName); NEW.LastNameKey := bw_name_key(NEW.LastName);"
                    " RETURN NEW; END $$",
                    "DROP TRIGGER bookingslip_copies_kept ON bookingslip", "DROP FUNCTION bw_link_copies_kept()",
                    "UPDATE formatversion SET Version = 7"},
                   error);
    return run(
        db,
        {"DROP TRIGGER bookingslip_copies_kept", "DROP TRIGGER bookingslip_dates_on_move", "PRAGMA user_version = 7"},
        error);
}

// Starts from version 7 and removes holds, confirmation numbers, marina settings, value rules and
// the name keys, in that order, then rebuilds the two customer name indexes on the names
// themselves.
bool makeVersionFour(Database& db, QString* error) {
    if (!makeVersionSeven(db, error))
        return false;
    // Undone newest first: the holds and unique numbers, the marina's settings, then version 5.
    QStringList statements{"DROP INDEX booking_held", "DROP INDEX booking_confirmation",
                           "ALTER TABLE booking DROP COLUMN HeldUntil", "ALTER TABLE booking DROP COLUMN State",
                           "DROP TABLE marinasetting"};
    if (db.isServer())
        statements << "DROP SEQUENCE booking_confirmation_seq";
    // The value rules are looked up now, while the list is built, so the names come from the book
    // as it stands before any statement of this step runs.
    statements += valueRuleDrops(db);
    if (db.isServer()) {
        // On the server the name-key trigger and its function go before the key columns, and the
        // formatversion table is dropped entirely, since version 4 server books had no version
        // row.
        statements << "DROP TRIGGER customer_name_keys ON customer"
                   << "DROP FUNCTION bw_customer_keys()"
                   << "DROP INDEX customer_name"
                   << "DROP INDEX customer_first"
                   << "ALTER TABLE customer DROP COLUMN FirstNameKey, DROP COLUMN LastNameKey"
                   << "DROP FUNCTION bw_name_key(text)"
                   << "CREATE INDEX customer_name ON customer (LastName COLLATE unicode_nocase,"
                      " FirstName COLLATE unicode_nocase)"
                   << "CREATE INDEX customer_first ON customer (FirstName COLLATE unicode_nocase,"
                      " LastName COLLATE unicode_nocase)"
                   << "DROP TABLE formatversion";
    } else {
        // IF EXISTS on the temp triggers because temporary triggers belong only to the connection
        // that made them and may be absent on this one.
        statements << "DROP TRIGGER IF EXISTS temp.customer_name_keys_on_insert"
                   << "DROP TRIGGER IF EXISTS temp.customer_name_keys_on_update"
                   << "DROP TRIGGER customer_name_keys_stale"
                   << "DROP INDEX customer_name"
                   << "DROP INDEX customer_first"
                   << "ALTER TABLE customer DROP COLUMN FirstNameKey"
                   << "ALTER TABLE customer DROP COLUMN LastNameKey"
                   << "CREATE INDEX customer_name ON customer (LastName COLLATE unicode_nocase,"
                      " FirstName COLLATE unicode_nocase)"
                   << "CREATE INDEX customer_first ON customer (FirstName COLLATE unicode_nocase,"
                      " LastName COLLATE unicode_nocase)"
                   << "PRAGMA user_version = 4";
    }
    return run(db, statements, error);
}
} // namespace OldBooks
