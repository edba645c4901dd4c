#include "data/Schema.h"

#include "data/BoatSchema.h"
#include "data/BookingHolds.h"
#include "data/NameKeys.h"
#include "data/ValueRules.h"

// The same tables and columns on a PostgreSQL server, for marinas where several desks book from
// one reservation book. What SQLite does with triggers the server does with its own means:
// - ids are 64-bit identities; a copied marina keeps its ids (BY DEFAULT) and the counters are
//   moved past them;
// - date-times stay texts in the stored form, compared byte by byte (COLLATE "C") as on SQLite;
// - texts that SQLite compares without regard to case use a case-blind collation of every alphabet;
//   customer names sort by their key columns, computed by the server (see NameKeys), so the
//   statements of the program read the same;
// - the stored values keep the rules of ValueRules as CHECK constraints;
// - no slip is held by two bookings at one moment: an exclusion constraint over the links' stays
//   (end points included), checked by the server for every desk at once;
// - every committed change of bookings, customers, slips or the marina's settings is announced on the channel
//   berthwise_changed with the ids of the rows, so that the other desks' views refresh themselves
//   when the change touches what they show (serverAnnounceStatements).
QString Schema::serverDefinition(const QString& definition) {
    // The book's own functions and tables are named with their schema inside a function's body:
    // the body is read when it runs, under the search path of whoever runs it, and pg_dump's
    // restore builds the indexes and the exclusion constraint with an empty one. The schema is
    // the one the book is made in, written in place of "bw_schema." when the function is made.
    return QStringLiteral("DO $bw_define$ BEGIN EXECUTE replace($bw_body$") + definition +
           QStringLiteral("$bw_body$, 'bw_schema.', quote_ident(current_schema()) || '.'); END $bw_define$");
}

QStringList Schema::serverFunctions() {
    QStringList functions{
        // A stored date-time as a moment; NULL for a text that is no date in the stored form (or its
        // date alone), so that an odd text in an old marina's file reads as "no date" instead
        // of failing the statement. The texts are ISO dates, which read the same under every date
        // style, so the function may be indexed. The CASEs are nested to test in this order.
        "CREATE OR REPLACE FUNCTION bw_stamp(t text) RETURNS timestamp LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE"
        " AS $$ SELECT CASE WHEN t ~ '^\\d{4}-\\d\\d-\\d\\d( \\d\\d:\\d\\d(:\\d\\d)?)?$'"
        " THEN CASE WHEN substr(t, 1, 4)::int >= 1 AND substr(t, 6, 2)::int BETWEEN 1 AND 12"
        " AND coalesce(nullif(substr(t, 12, 2), '')::int, 0) < 24 AND coalesce(nullif(substr(t, 15, 2), '')::int, 0) < "
        "60"
        " AND coalesce(nullif(substr(t, 18, 2), '')::int, 0) < 60"
        " THEN CASE WHEN substr(t, 9, 2)::int BETWEEN 1 AND date_part('day', make_date(substr(t, 1, 4)::int,"
        " substr(t, 6, 2)::int, 1) + interval '1 month' - interval '1 day')"
        " THEN t::timestamp END END END $$",
        // Days since the epoch with their fraction, for lengths of stays.
        "CREATE OR REPLACE FUNCTION bw_days(t text) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT"
        " PARALLEL SAFE AS $$ SELECT date_part('epoch', bw_schema.bw_stamp(t)) / 86400.0 $$",
        // A stay as a closed range: two stays that share an end point meet, as the booking rule says.
        // In PL/pgSQL, whose plan is kept for the session: the server cannot inline an SQL function
        // here and then plans the inner bw_stamp calls anew for every row, ten times slower when
        // the links' index and exclusion constraint are written.
        "CREATE OR REPLACE FUNCTION bw_stay(a text, b text) RETURNS tsrange LANGUAGE plpgsql IMMUTABLE STRICT"
        " PARALLEL SAFE AS $$ DECLARE x timestamp := bw_schema.bw_stamp(a); y timestamp := bw_schema.bw_stamp(b);"
        " BEGIN RETURN tsrange(least(x, y), greatest(x, y), '[]'); END $$",

        "CREATE OR REPLACE FUNCTION bw_link_dates() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
        " SELECT FromDate, ToDate INTO NEW.StayFrom, NEW.StayTo FROM bw_schema.booking WHERE id = NEW.BookingID;"
        " RETURN NEW; END $$",
        "CREATE OR REPLACE FUNCTION bw_booking_dates() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
        " UPDATE bw_schema.bookingslip SET StayFrom = NEW.FromDate, StayTo = NEW.ToDate WHERE BookingID = NEW.id;"
        " RETURN NULL; END $$",
        // The same words as the file's trigger (see Schema.cpp).
        "CREATE OR REPLACE FUNCTION bw_link_copies_kept() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
        " IF NOT EXISTS (SELECT 1 FROM bw_schema.booking WHERE id = NEW.BookingID"
        " AND FromDate IS NOT DISTINCT FROM NEW.StayFrom AND ToDate IS NOT DISTINCT FROM NEW.StayTo) THEN"
        " RAISE EXCEPTION 'StayFrom and StayTo are copies of the booking dates: change FromDate and ToDate of the"
        " booking instead.' USING ERRCODE = 'check_violation'; END IF;"
        " RETURN NEW; END $$",
    };
    for (QString& function : functions)
        function = serverDefinition(function);
    return functions;
}

QStringList Schema::serverStatements() {
    QStringList result{
        "CREATE EXTENSION IF NOT EXISTS btree_gist",
        "CREATE COLLATION IF NOT EXISTS nocase (provider = icu, locale = 'und-u-ks-level2', deterministic = false)",
        "CREATE COLLATION IF NOT EXISTS unicode_nocase (provider = icu, locale = 'und-u-ks-level2', "
        "deterministic = false)",
    };
    result += serverFunctions();
    result += QStringList{
        "CREATE TABLE booking ("
        " id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
        " customerid BIGINT DEFAULT 0,"
        " FromDate TEXT COLLATE \"C\","
        " ToDate TEXT COLLATE \"C\","
        " BookedBy TEXT COLLATE nocase,"
        " Notes TEXT COLLATE nocase,"
        " NoAdults BIGINT DEFAULT 0,"
        " NoKids BIGINT DEFAULT 0,"
        " SlipConfirmationNumber TEXT COLLATE nocase,"
        " GuestConfirmationNumber TEXT COLLATE nocase,"
        " PowerRequirements TEXT COLLATE nocase,"
        " PaymentMethod TEXT COLLATE nocase,"
        " CostPerNight BIGINT DEFAULT 0,"
        " OtherCharges BIGINT DEFAULT 0,"
        " SalesTax BIGINT DEFAULT 0,"
        " TotalPayable BIGINT DEFAULT 0,"
        " AmountPayed BIGINT DEFAULT 0,"
        " CreditCardNo TEXT,"
        " CreditCardExpiry TEXT,"
        " CreditCardType TEXT,"
        " State TEXT DEFAULT 'confirmed' CHECK (State IN ('held', 'confirmed', 'requested', 'cancelled')),"
        " HeldUntil TEXT COLLATE \"C\","
        " BoatID BIGINT,"
        " FitOverride TEXT DEFAULT '')",

        "CREATE TABLE slip ("
        " id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
        " name TEXT COLLATE nocase,"
        " israilslip BIGINT DEFAULT 0,"
        " length DOUBLE PRECISION DEFAULT 0,"
        " width DOUBLE PRECISION DEFAULT 0,"
        " haspower BIGINT DEFAULT 0,"
        " notes TEXT,"
        " Depth DOUBLE PRECISION CHECK (Depth IS NULL OR Depth >= 0))",

        "CREATE TABLE bookingslip ("
        " id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
        " BookingID BIGINT REFERENCES booking (id),"
        " SlipID BIGINT REFERENCES slip (id),"
        " StayFrom TEXT COLLATE \"C\","
        " StayTo TEXT COLLATE \"C\","
        " CONSTRAINT bookingslip_one_booking_per_slip EXCLUDE USING gist"
        " (SlipID WITH =, BookingID WITH <>, bw_stay(StayFrom, StayTo) WITH &&))",

        "CREATE TABLE customer ("
        " ID BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,"
        " FirstName TEXT COLLATE nocase,"
        " LastName TEXT COLLATE nocase,"
        " BusinessName TEXT COLLATE nocase,"
        " BoatName TEXT COLLATE nocase,"
        " Address1 TEXT COLLATE nocase,"
        " Address2 TEXT COLLATE nocase,"
        " City TEXT COLLATE nocase,"
        " State TEXT COLLATE nocase,"
        " PostCode TEXT COLLATE nocase,"
        " Country TEXT COLLATE nocase,"
        " Phone TEXT COLLATE nocase,"
        " Email TEXT COLLATE nocase,"
        " IsYachtClubMember BIGINT DEFAULT 0,"
        " SubmittedDate TEXT COLLATE \"C\","
        " FirstNameKey TEXT COLLATE \"C\","
        " LastNameKey TEXT COLLATE \"C\")",

        BoatSchema::serverTable(),

        "CREATE TABLE settings ("
        " webbookingemail TEXT,"
        " webbookingproviderindex BIGINT DEFAULT 0,"
        " webbookingprovidercustom TEXT)",

        marinaSettingTable(),

        // The links carry their booking's stay, kept by the server whoever writes the rows: a new or
        // moved link takes its booking's dates, a booking's new dates pass to its links, and other
        // dates written into a link are refused (the trigger's name sorts it before the copying one,
        // as the file refuses such a write before it copies).
        "CREATE TRIGGER bookingslip_copies_kept BEFORE UPDATE OF StayFrom, StayTo ON bookingslip"
        " FOR EACH ROW EXECUTE FUNCTION bw_link_copies_kept()",
        "CREATE TRIGGER bookingslip_dates_on_link BEFORE INSERT OR UPDATE OF BookingID ON bookingslip"
        " FOR EACH ROW EXECUTE FUNCTION bw_link_dates()",
        "CREATE TRIGGER bookingslip_dates_on_booking AFTER UPDATE OF FromDate, ToDate ON booking"
        " FOR EACH ROW WHEN (OLD.FromDate IS DISTINCT FROM NEW.FromDate OR OLD.ToDate IS DISTINCT FROM NEW.ToDate)"
        " EXECUTE FUNCTION bw_booking_dates()",

        "CREATE INDEX booking_dates ON booking (FromDate, ToDate)",
        "CREATE INDEX booking_todate ON booking (ToDate)",
        "CREATE INDEX booking_arrivals ON booking (FromDate, NoAdults)",
        "CREATE INDEX booking_staylength ON booking ((bw_days(ToDate) - bw_days(FromDate)))",
        "CREATE INDEX booking_customer ON booking (customerid)",
        "CREATE INDEX slip_name ON slip (name)",
        "CREATE INDEX bookingslip_booking ON bookingslip (BookingID, SlipID)",
        "CREATE INDEX bookingslip_slip ON bookingslip (SlipID, BookingID)",
        "CREATE INDEX bookingslip_slipdates ON bookingslip (SlipID, StayFrom, StayTo, BookingID)",
        // The interval index of the range reads: the links whose stay touches a day or a range.
        "CREATE INDEX bookingslip_stay ON bookingslip USING gist (bw_stay(StayFrom, StayTo))",

        BookingHolds::heldIndexStatement(),
        BookingHolds::numberIndexStatement(),
        // Each desk's confirmed bookings draw their numbers here; the first is 0, as it always was.
        "CREATE SEQUENCE booking_confirmation_seq MINVALUE 0 START 0",

        "INSERT INTO settings (webbookingemail, webbookingproviderindex, webbookingprovidercustom) VALUES ('', 0, '')",
    };
    result += NameKeys::serverStatements();
    result += ValueRules::serverStatements(true);
    // The marina's settings are few and read whole: their notices name the table alone.
    // The boats' part last: their changes are announced as well.
    return result + serverAnnounceStatements() + serverAnnounceTriggers(QStringLiteral("marinasetting"), {}) +
           BoatSchema::serverStatements();
}

QStringList Schema::serverAnnounceStatements() {
    // Sent when the transaction commits, one notice per statement: "table:id,id,..." with the ids
    // of the rows the statement inserted, changed or deleted (read from its transition tables),
    // or "table" alone when they would not fit the server's 8000 bytes of payload, or for a
    // trigger given no id column. A statement that touched no row says nothing.
    QStringList statements = {
        "CREATE OR REPLACE FUNCTION bw_announce() RETURNS trigger LANGUAGE plpgsql AS $$"
        " DECLARE counted bigint; ids text;"
        " BEGIN"
        // Static statements, planned once per table and session: the id column is read by name
        // from each row as JSON rather than through a statement built per call, which costs
        // several times as much on every single-row write. Past a thousand rows the ids would
        // not fit anyway: the count stops there, so a bulk write is not read whole.
        " IF TG_NARGS > 0 THEN"
        " IF TG_OP = 'INSERT' THEN"
        " SELECT count(*), string_agg(DISTINCT k, ',') INTO counted, ids FROM"
        " (SELECT to_jsonb(r) ->> TG_ARGV[0] AS k FROM bw_new AS r LIMIT 1001) AS touched;"
        " ELSIF TG_OP = 'DELETE' THEN"
        " SELECT count(*), string_agg(DISTINCT k, ',') INTO counted, ids FROM"
        " (SELECT to_jsonb(r) ->> TG_ARGV[0] AS k FROM bw_old AS r LIMIT 1001) AS touched;"
        " ELSE"
        " SELECT count(*), string_agg(DISTINCT k, ',') INTO counted, ids FROM"
        " (SELECT to_jsonb(r) ->> TG_ARGV[0] AS k FROM bw_new AS r"
        " UNION ALL SELECT to_jsonb(r) ->> TG_ARGV[0] FROM bw_old AS r LIMIT 1001) AS touched;"
        " END IF;"
        " IF counted = 0 THEN RETURN NULL; END IF;"
        " END IF;"
        " IF counted <= 1000 AND octet_length(TG_TABLE_NAME) + 1 + octet_length(ids) < 8000 THEN"
        " PERFORM pg_notify('berthwise_changed', TG_TABLE_NAME || ':' || ids);"
        " ELSE PERFORM pg_notify('berthwise_changed', TG_TABLE_NAME); END IF;"
        " RETURN NULL; END $$",
    };
    // The links are announced by their bookings: a view thinks in bookings.
    const QList<QPair<QString, QString>> announced = {
        {"booking", "id"}, {"bookingslip", "bookingid"}, {"customer", "id"}, {"slip", "id"}};
    for (const auto& [table, idColumn] : announced)
        statements += serverAnnounceTriggers(table, idColumn);
    return statements;
}

QStringList Schema::serverAnnounceTriggers(const QString& table, const QString& idColumn) {
    // Transition tables need one trigger per kind of statement. The single trigger of the books
    // written before the ids were announced goes, so an upgraded book says each change once; the
    // drops are looked up rather than IF EXISTS, whose notices a command would print.
    const QString args = idColumn.isEmpty() ? QString() : QStringLiteral("'%1'").arg(idColumn);
    QStringList statements = {
        QStringLiteral("DO $$ DECLARE t record; BEGIN FOR t IN SELECT tgname FROM pg_trigger WHERE tgrelid = "
                       "'%1'::regclass AND tgname IN ('%1_announce', '%1_announce_insert', '%1_announce_update', "
                       "'%1_announce_delete') LOOP EXECUTE format('DROP TRIGGER %I ON %1', t.tgname); END LOOP; "
                       "END $$")
            .arg(table)};
    const struct {
        const char* kind;
        const char* event;
        const char* referencing;
    } kinds[] = {{"insert", "INSERT", "REFERENCING NEW TABLE AS bw_new"},
                 {"update", "UPDATE", "REFERENCING OLD TABLE AS bw_old NEW TABLE AS bw_new"},
                 {"delete", "DELETE", "REFERENCING OLD TABLE AS bw_old"}};
    for (const auto& kind : kinds) {
        const QString name = QStringLiteral("%1_announce_%2").arg(table, QLatin1String(kind.kind));
        statements << QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 %4 FOR EACH STATEMENT EXECUTE FUNCTION "
                                     "bw_announce(%5)")
                          .arg(name, QLatin1String(kind.event), table,
                               idColumn.isEmpty() ? QString() : QLatin1String(kind.referencing), args);
    }
    return statements;
}
