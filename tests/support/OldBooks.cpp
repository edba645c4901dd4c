#include "support/OldBooks.h"

#include "data/Database.h"

#include <QStringList>

namespace {
QStringList valueRuleDrops(Database& db) {
    QStringList statements;
    if (db.isServer()) {
        Query q =
            db.query("SELECT CAST(CAST(conrelid AS regclass) AS text), conname FROM pg_constraint WHERE contype = 'c'"
                     " AND conname LIKE '%\\_rule' AND connamespace = (SELECT oid FROM pg_namespace"
                     " WHERE nspname = current_schema())");
        while (q.next())
            statements
                << QString("ALTER TABLE %1 DROP CONSTRAINT %2").arg(q.value(0).toString(), q.value(1).toString());
    } else {
        Query q = db.query("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name GLOB '*_rule_on_*'");
        while (q.next())
            statements << "DROP TRIGGER " + q.value(0).toString();
    }
    return statements;
}

bool run(Database& db, const QStringList& statements, QString* error) {
    for (const QString& statement : statements)
        if (!db.exec(statement, {}, error))
            return false;
    return true;
}
} // namespace

namespace OldBooks {
bool liftValueRules(Database& db, QString* error) {
    return run(db, valueRuleDrops(db), error);
}

bool makeVersionFour(Database& db, QString* error) {
    QStringList statements = valueRuleDrops(db);
    if (db.isServer()) {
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
