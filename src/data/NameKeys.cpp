#include "data/NameKeys.h"

#include "data/Database.h"
#include "data/Schema.h"

namespace {
const char* const kNameIndex = "CREATE INDEX customer_name ON customer (LastNameKey, FirstNameKey)";
const char* const kFirstIndex = "CREATE INDEX customer_first ON customer (FirstNameKey, LastNameKey)";

// Another tool that changes a name without its key leaves both keys empty, for the next open to
// fill; NULL is what a row inserted without keys has too.
const char* const kStaleKeys =
    "CREATE TRIGGER customer_name_keys_stale AFTER UPDATE OF FirstName, LastName ON customer"
    " WHEN (NEW.FirstName IS NOT OLD.FirstName AND NEW.FirstNameKey IS OLD.FirstNameKey)"
    " OR (NEW.LastName IS NOT OLD.LastName AND NEW.LastNameKey IS OLD.LastNameKey)"
    " BEGIN UPDATE customer SET FirstNameKey = NULL, LastNameKey = NULL WHERE ID = NEW.ID; END";

// The program's connection to a file: every row it writes gets its keys, whatever the statement.
// TEMP triggers belong to the connection, not to the file, so they may call the program's
// function. Whichever of these and the file's trigger runs first, the keys end up filled: emptying
// them is itself an update these triggers see.
const char* const kKeepOnInsert =
    "CREATE TEMP TRIGGER IF NOT EXISTS customer_name_keys_on_insert AFTER INSERT ON main.customer"
    " WHEN NEW.FirstNameKey IS NOT bw_name_key(NEW.FirstName) OR NEW.LastNameKey IS NOT bw_name_key(NEW.LastName)"
    " BEGIN UPDATE customer SET FirstNameKey = bw_name_key(NEW.FirstName), LastNameKey = bw_name_key(NEW.LastName)"
    " WHERE ID = NEW.ID; END";
const char* const kKeepOnUpdate =
    "CREATE TEMP TRIGGER IF NOT EXISTS customer_name_keys_on_update AFTER UPDATE ON main.customer"
    " WHEN NEW.FirstNameKey IS NOT bw_name_key(NEW.FirstName) OR NEW.LastNameKey IS NOT bw_name_key(NEW.LastName)"
    " BEGIN UPDATE customer SET FirstNameKey = bw_name_key(NEW.FirstName), LastNameKey = bw_name_key(NEW.LastName)"
    " WHERE ID = NEW.ID; END";

// The names whose keys another tool emptied.
const char* const kStaleRows =
    " WHERE (FirstNameKey IS NULL AND FirstName IS NOT NULL) OR (LastNameKey IS NULL AND LastName IS NOT NULL)";

const char* const kFill =
    "UPDATE customer SET FirstNameKey = bw_name_key(FirstName), LastNameKey = bw_name_key(LastName)";
} // namespace

namespace NameKeys {
QStringList fileStatements() {
    return {kNameIndex, kFirstIndex, kStaleKeys};
}

QStringList serverFunctions() {
    return {
        // The program's key (see UnicodeText::nameKey) as near as the server's own functions come:
        // accents are the combining marks of the decomposed name, letter case is lowered by the
        // Unicode rules of the ICU root locale. The separator sorts before every letter. (The name
        // columns' case-blind collation allows no regular expression: the name is taken as "C".)
        "CREATE OR REPLACE FUNCTION bw_name_key(t text) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE"
        " AS $$ SELECT lower(regexp_replace(normalize(t COLLATE \"C\", NFD), '[\\u0300-\\u036f]', '', 'g')"
        " COLLATE \"und-x-icu\")"
        " || chr(1) || lower(normalize(t, NFC) COLLATE \"und-x-icu\") $$",
        Schema::serverDefinition(
            QStringLiteral("CREATE OR REPLACE FUNCTION bw_customer_keys() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                           " NEW.FirstNameKey := bw_schema.bw_name_key(NEW.FirstName);"
                           " NEW.LastNameKey := bw_schema.bw_name_key(NEW.LastName); RETURN NEW; END $$")),
    };
}

QStringList serverStatements() {
    return serverFunctions() + QStringList{
                                   "CREATE TRIGGER customer_name_keys BEFORE INSERT OR UPDATE OF FirstName, LastName, "
                                   "FirstNameKey, LastNameKey"
                                   " ON customer FOR EACH ROW EXECUTE FUNCTION bw_customer_keys()",
                                   kNameIndex,
                                   kFirstIndex,
                               };
}

QStringList addColumns(bool server) {
    const QString type = server ? QStringLiteral("TEXT COLLATE \"C\"") : QStringLiteral("TEXT");
    return {QStringLiteral("ALTER TABLE customer ADD COLUMN FirstNameKey ") + type,
            QStringLiteral("ALTER TABLE customer ADD COLUMN LastNameKey ") + type};
}

bool fill(Database& db, QString* error) {
    return db.exec(QString::fromLatin1(kFill), {}, error);
}

bool keep(Database& db, QString* error) {
    // A connection that cannot write needs no keys kept, and cannot fill them.
    if (db.isServer() || db.isReadOnly())
        return true;
    if (!db.exec(QString::fromLatin1(kKeepOnInsert), {}, error) ||
        !db.exec(QString::fromLatin1(kKeepOnUpdate), {}, error))
        return false;
    // Only a file another tool has written needs the write lock; a read tells. A fill that fails
    // (another copy of the program holds the file) is left to the next start: until then those
    // names sort first, which is no reason to refuse the book.
    if (anyStale(db))
        db.exec(QString::fromLatin1(kFill) + QString::fromLatin1(kStaleRows));
    return true;
}

bool anyStale(const Database& db) {
    QVariant any;
    return !db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM customer") + QString::fromLatin1(kStaleRows) +
                          QLatin1Char(')'),
                      {}, &any) ||
           any.toBool();
}
} // namespace NameKeys
