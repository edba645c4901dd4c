/*
 * Builds the SQL that gives a book boats, for both a file engine and a server: the boat table, its
 * indexes, the fit and boat-in-use rules, and the upgrade step that runs them. On a file the rules
 * are triggers that raise an abort. On a server they are plpgsql functions, row triggers that call
 * them, and a foreign key on booking.BoatID. Every fit rule is built from sqlMisfit and
 * sqlNoOverride, so both engines refuse the same rows with the same words. Each list is ordered so
 * that tables and columns exist before the statements that name them.
 */
#include "data/BoatSchema.h"

#include "data/Database.h"
#include "data/Schema.h"

namespace {
// Shared by both engines' boat tables: each size is unknown (NULL) or not negative, and Type is
// one of the three words.
const char* const kSizeChecks = " CHECK (LOA IS NULL OR LOA >= 0), CHECK (Beam IS NULL OR Beam >= 0),"
                                " CHECK (Draft IS NULL OR Draft >= 0),"
                                " CHECK (Type IN ('sail', 'motor', 'other'))";

// A booking with a boat, linked to a slip (aliases b, t and s), that the rule refuses.
QString misfitLink(bool server, const QString& schema) {
    // Joins the booking's boat as t, but only while the booking carries no override. The caller's
    // FROM must supply b, t and s. A booking without a boat has a NULL BoatID, matches no boat row
    // and is never refused.
    return QStringLiteral("t.id = b.BoatID AND ") + BoatSchema::sqlNoOverride(QStringLiteral("b")) +
           QStringLiteral(" AND ") + BoatSchema::sqlMisfit(QStringLiteral("t"), QStringLiteral("s"), server, schema);
}

// The words go between single quotes as they are, so they must hold no quote themselves. ABORT
// ends the statement that fired the trigger.
QString fileRefusal(const char* words) {
    return QStringLiteral(" BEGIN SELECT RAISE(ABORT, '%1'); END").arg(QLatin1String(words));
}

QStringList fileTriggers() {
    // The same condition serves the insert and the update of a link. It finds the booking by
    // NEW.BookingID and the slip by NEW.SlipID, because the link row is not written yet.
    const QString linkMisfits =
        QStringLiteral(" WHEN EXISTS (SELECT 1 FROM booking AS b, boat AS t, slip AS s WHERE b.id = NEW.BookingID"
                       " AND s.id = NEW.SlipID AND ") +
        misfitLink(false, {}) + QStringLiteral(")") + fileRefusal(BoatSchema::kMisfitRefusal);
    // A NULL BoatID passes. The message copies the engine's own foreign key wording, so a script
    // sees the same failure as with keys on.
    const QString boatExists = QStringLiteral(" WHEN NEW.BoatID IS NOT NULL AND NOT EXISTS (SELECT 1 FROM boat WHERE"
                                              " id = NEW.BoatID) BEGIN SELECT RAISE(ABORT, 'FOREIGN KEY constraint"
                                              " failed: booking.BoatID names no boat'); END");
    // The booking trigger reads NEW rather than a joined booking, because it judges the row as it
    // will be. A change that adds a reason to FitOverride therefore passes, while one that clears
    // it is checked. The two boat triggers refuse removing a boat that a booking names and
    // renumbering it; an update that keeps the id passes.
    return {
        QStringLiteral("CREATE TRIGGER bookingslip_fit_on_link BEFORE INSERT ON bookingslip") + linkMisfits,
        QStringLiteral("CREATE TRIGGER bookingslip_fit_on_move BEFORE UPDATE OF BookingID, SlipID ON bookingslip") +
            linkMisfits,
        QStringLiteral("CREATE TRIGGER booking_fit_on_boat BEFORE UPDATE OF BoatID, FitOverride ON booking WHEN ") +
            BoatSchema::sqlNoOverride(QStringLiteral("NEW")) +
            QStringLiteral(
                " AND EXISTS (SELECT 1 FROM bookingslip AS l, boat AS t, slip AS s WHERE l.BookingID = NEW.id"
                " AND t.id = NEW.BoatID AND s.id = l.SlipID AND ") +
            BoatSchema::sqlMisfit(QStringLiteral("t"), QStringLiteral("s"), false) + QStringLiteral(")") +
            fileRefusal(BoatSchema::kMisfitRefusal),
        QStringLiteral("CREATE TRIGGER booking_boat_on_insert BEFORE INSERT ON booking") + boatExists,
        QStringLiteral("CREATE TRIGGER booking_boat_on_update BEFORE UPDATE OF BoatID ON booking") + boatExists,
        QStringLiteral("CREATE TRIGGER boat_in_use BEFORE DELETE ON boat WHEN EXISTS (SELECT 1 FROM booking WHERE"
                       " BoatID = OLD.id)") +
            fileRefusal(BoatSchema::kBoatInUse),
        QStringLiteral("CREATE TRIGGER boat_in_use_on_move BEFORE UPDATE OF id ON boat WHEN NEW.id <> OLD.id AND EXISTS"
                       " (SELECT 1 FROM booking WHERE BoatID = OLD.id)") +
            fileRefusal(BoatSchema::kBoatInUse),
    };
}

// Every table is qualified with bw_schema, and the same prefix goes to sqlMisfit, so the settings
// are read from that schema too. A refusal carries the check_violation code; otherwise RETURN NEW
// lets the row be written.
QStringList serverFunctions() {
    const QString schema = QStringLiteral("bw_schema.");
    const QString raise = QStringLiteral(" THEN RAISE EXCEPTION '%1' USING ERRCODE = 'check_violation'; END IF;")
                              .arg(QLatin1String(BoatSchema::kMisfitRefusal));
    return {
        Schema::serverDefinition(
            QStringLiteral("CREATE OR REPLACE FUNCTION bw_link_fit() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                           " IF EXISTS (SELECT 1 FROM bw_schema.booking AS b, bw_schema.boat AS t, bw_schema.slip AS s"
                           " WHERE b.id = NEW.BookingID AND s.id = NEW.SlipID AND ") +
            misfitLink(true, schema) + QStringLiteral(")") + raise + QStringLiteral(" RETURN NEW; END $$")),
        Schema::serverDefinition(
            QStringLiteral("CREATE OR REPLACE FUNCTION bw_booking_fit() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                           " IF ") +
            BoatSchema::sqlNoOverride(QStringLiteral("NEW")) +
            QStringLiteral(" AND EXISTS (SELECT 1 FROM bw_schema.bookingslip AS l, bw_schema.boat AS t,"
                           " bw_schema.slip AS s WHERE l.BookingID = NEW.id AND t.id = NEW.BoatID AND s.id = l.SlipID"
                           " AND ") +
            BoatSchema::sqlMisfit(QStringLiteral("t"), QStringLiteral("s"), true, schema) + QStringLiteral(")") +
            raise + QStringLiteral(" RETURN NEW; END $$")),
    };
}

// The announce triggers for boat are added from Schema, keyed by the id column.
QStringList serverTriggers() {
    QStringList statements{
        QStringLiteral("CREATE TRIGGER bookingslip_fit BEFORE INSERT OR UPDATE OF BookingID, SlipID ON bookingslip"
                       " FOR EACH ROW EXECUTE FUNCTION bw_link_fit()"),
        QStringLiteral("CREATE TRIGGER booking_fit BEFORE UPDATE OF BoatID, FitOverride ON booking"
                       " FOR EACH ROW EXECUTE FUNCTION bw_booking_fit()"),
    };
    return statements + Schema::serverAnnounceTriggers(QStringLiteral("boat"), QStringLiteral("id"));
}

// Used unchanged on both engines.
const QStringList kIndexes{
    QStringLiteral("CREATE INDEX boat_customer ON boat (CustomerID)"),
    QStringLiteral("CREATE INDEX booking_boat ON booking (BoatID)"),
    // The insurance list reads the policies by their expiry.
    QStringLiteral("CREATE INDEX boat_insurance ON boat (InsuranceExpiry)"),
};
} // namespace

namespace BoatSchema {
// A missing setting falls back to the default of the unit: feet unless SizeUnit is 'm'. For
// example, in feet a slip 10 long, 4 wide and 2 deep refuses a boat of LOA 10.5, Beam 3.6 (over 4
// - 0.5) or Draft 1.2 (over 2 - 1). The tolerance is written with six decimals, 0.000001. One true
// comparison makes the OR true even when the others are NULL. Because of nullif, a length or width
// of 0 counts as unknown; a depth of 0 does not.
QString sqlMisfit(const QString& boat, const QString& slip, bool server, const QString& schema) {
    // A setting as a number; the settings window stores plain numbers ("0.5"). The server reads
    // only such a text, so that a hand-written word in the table cannot stop every booking.
    const auto setting = [&](const char* name, const char* feet, const char* metres) {
        const QString value = server ? QStringLiteral("CASE WHEN v.Value ~ '^\\s*[0-9]+(\\.[0-9]*)?\\s*$'"
                                                      " THEN CAST(v.Value AS double precision) END")
                                     : QStringLiteral("CAST(v.Value AS REAL)");
        return QStringLiteral("coalesce((SELECT %1 FROM %2marinasetting AS v WHERE v.Name = '%3'),"
                              " CASE WHEN (SELECT u.Value FROM %2marinasetting AS u WHERE u.Name = 'SizeUnit') = 'm'"
                              " THEN %5 ELSE %4 END)")
            .arg(value, schema, QLatin1String(name), QLatin1String(feet), QLatin1String(metres));
    };
    // Each comparison is NULL when a side is unknown, which IS TRUE reads as "does not block".
    return QStringLiteral("((%1.LOA > nullif(%2.length, 0) + %3 + %6 OR %1.Beam > nullif(%2.width, 0) - %4 + %6"
                          " OR %1.Draft > %2.Depth - %5 + %6) IS TRUE)")
        .arg(boat, slip, setting("FitOverhang", "0", "0"), setting("FitSideClearance", "0.5", "0.15"),
             setting("FitKeelClearance", "1", "0.3"), QString::number(kFitTolerance, 'f', 6));
}

// Both NULL and a reason of only spaces count as no reason.
QString sqlNoOverride(const QString& booking) {
    return QStringLiteral("trim(coalesce(%1.FitOverride, '')) = ''").arg(booking);
}
// The round trip through julianday and datetime must give back the same text. A day that does not
// exist in its month fails it, even though the GLOB pattern matches.
QString fileTable() {
    return QStringLiteral("CREATE TABLE boat ("
                          " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                          " CustomerID INTEGER NOT NULL REFERENCES customer (ID),"
                          " Name TEXT COLLATE NOCASE,"
                          " Type TEXT NOT NULL DEFAULT 'other',"
                          " LOA REAL,"
                          " Beam REAL,"
                          " Draft REAL,"
                          " Registration TEXT COLLATE NOCASE,"
                          " InsuranceCompany TEXT COLLATE NOCASE,"
                          " InsuranceExpiry TEXT CHECK (InsuranceExpiry IS NULL OR (InsuranceExpiry GLOB"
                          " '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] 00:00:00'"
                          " AND datetime(julianday(InsuranceExpiry)) IS InsuranceExpiry)),"
                          " Notes TEXT COLLATE NOCASE,") +
           QLatin1String(kSizeChecks) + QStringLiteral(")");
}

// The "C" collation compares the expiry as bytes. In the stored form that order is the order of
// the dates.
QString serverTable() {
    return QStringLiteral("CREATE TABLE boat ("
                          " id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
                          " CustomerID BIGINT NOT NULL REFERENCES customer (ID),"
                          " Name TEXT COLLATE nocase,"
                          " Type TEXT NOT NULL DEFAULT 'other',"
                          " LOA DOUBLE PRECISION,"
                          " Beam DOUBLE PRECISION,"
                          " Draft DOUBLE PRECISION,"
                          " Registration TEXT COLLATE nocase,"
                          " InsuranceCompany TEXT COLLATE nocase,"
                          " InsuranceExpiry TEXT COLLATE \"C\" CHECK (InsuranceExpiry IS NULL OR (InsuranceExpiry ~"
                          " '^[0-9]{4}-[0-9]{2}-[0-9]{2} 00:00:00$' AND bw_stamp(InsuranceExpiry) IS NOT NULL)),"
                          " Notes TEXT COLLATE nocase,") +
           QLatin1String(kSizeChecks) + QStringLiteral(")");
}

// The triggers name booking, bookingslip and slip, so this runs only after those tables and boat's
// new columns exist.
QStringList fileStatements() {
    return kIndexes + fileTriggers();
}

// The functions come first because each CREATE TRIGGER names its function. The foreign key holds
// on the server the rule that file triggers hold.
QStringList serverStatements() {
    return serverFunctions() +
           QStringList{QStringLiteral("ALTER TABLE booking ADD CONSTRAINT booking_boat_fkey FOREIGN KEY (BoatID)"
                                      " REFERENCES boat (id)")} +
           kIndexes + serverTriggers();
}

// The boat table is made before the new columns and the rules, since the triggers and the foreign
// key name both. On a file, BoatID gets no REFERENCES clause; the triggers keep that rule instead.
bool upgrade(Database& db, QString* error) {
    const bool server = db.isServer();
    QStringList statements;
    if (server) {
        statements << serverTable()
                   << QStringLiteral("ALTER TABLE slip ADD COLUMN Depth DOUBLE PRECISION"
                                     " CHECK (Depth IS NULL OR Depth >= 0)")
                   << QStringLiteral("ALTER TABLE booking ADD COLUMN BoatID BIGINT")
                   << QStringLiteral("ALTER TABLE booking ADD COLUMN FitOverride TEXT DEFAULT ''");
        statements += serverStatements();
    } else {
        statements << fileTable()
                   << QStringLiteral("ALTER TABLE slip ADD COLUMN Depth REAL"
                                     " CHECK (Depth IS NULL OR Depth >= 0)")
                   << QStringLiteral("ALTER TABLE booking ADD COLUMN BoatID INTEGER")
                   << QStringLiteral("ALTER TABLE booking ADD COLUMN FitOverride TEXT DEFAULT ''");
        statements += fileStatements();
    }
    // Stops at the first statement that db.exec refuses, with its error.
    for (const QString& statement : std::as_const(statements))
        if (!db.exec(statement, {}, error))
            return false;
    return true;
}
} // namespace BoatSchema
