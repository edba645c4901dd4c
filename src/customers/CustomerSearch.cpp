#include "customers/CustomerSearch.h"

#include "data/Database.h"
#include "data/NameKeys.h"

namespace {
const QString kSelect = QStringLiteral("SELECT id FROM customer ");
// By letter in every alphabet: the name index's own order (see NameKeys).
const QString kOrder = QStringLiteral("ORDER BY LastNameKey, FirstNameKey");
// A search keeps a part of the customers: reading the table and sorting what matched is several
// times faster than walking the whole name index for them, so the keys are given as expressions
// the index cannot serve. The id settles equal names as the index would.
const QString kFoundOrder = QStringLiteral("ORDER BY LastNameKey || '', FirstNameKey || '', id");
// On a file, a search of the names alone is answered from the name index: each key holds its
// name folded as LIKE folds it (see UnicodeText), so the index's walk in the list's order finds
// them without reading the table or sorting. A key another tool emptied would hide its name, so
// then the names themselves are searched.
const QHash<QString, QString> kKeyOf = {{QStringLiteral("firstname"), QStringLiteral("FirstNameKey")},
                                        {QStringLiteral("lastname"), QStringLiteral("LastNameKey")}};
const QString kKeyOrder = QStringLiteral("ORDER BY LastNameKey, FirstNameKey, id");

// On a server every writer's keys are kept by the book's trigger, their second half being the
// name in NFC lowered by the ICU root locale: searching it spares lowering every name of the
// table for each search. A name holding the keys' separator itself is searched as it stands (the
// name columns' case-blind collation allows no substring search: it is taken as "C").
QString serverNameCondition(const Database& db, const QString& column, const QString& key, QVariantList* values,
                            const QString& text) {
    *values << text << text;
    return QStringLiteral(
               "(CASE WHEN strpos(%1 COLLATE \"C\", chr(1)) = 0 THEN split_part(%2, chr(1), 2) LIKE (SELECT '%' || "
               "lower(normalize(CAST(? AS TEXT), NFC) COLLATE \"und-x-icu\") || '%') ESCAPE '' ELSE %3 END)")
        .arg(column, key, db.containsText(column));
}

bool searchKeys(const Database& db, const QList<CustomerSearch::Criterion>& criteria) {
    if (db.isServer())
        return false;
    for (const CustomerSearch::Criterion& c : criteria)
        if (!c.text.isEmpty() && !kKeyOf.contains(c.column.toLower()))
            return false;
    return !NameKeys::anyStale(db);
}
} // namespace

namespace CustomerSearch {
CustomerStatement listStatement() {
    return {kSelect + kOrder, {}};
}

CustomerStatement findStatement(const Database& db, const QList<Criterion>& criteria) {
    QStringList conditions;
    QVariantList values;
    const bool keys = searchKeys(db, criteria);
    for (const Criterion& c : criteria) {
        if (c.text.isEmpty())
            continue;
        // The text is bound: no typed character is read as SQL. A search longer than a text field
        // holds is cut to that length, as the field would cut it.
        const QString text = c.text.left(kSearchLength);
        const QString key = kKeyOf.value(c.column.toLower());
        if (keys) {
            conditions << QStringLiteral("bw_name_contains(%1, ?)").arg(key);
            values << text;
        } else if (db.isServer() && !key.isEmpty()) {
            conditions << serverNameCondition(db, c.column, key, &values, text);
        } else {
            conditions << db.containsText(c.column);
            values << text;
        }
    }
    if (conditions.isEmpty())
        return {};
    return {kSelect + QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" OR ")) + QLatin1Char(' ') +
                (keys ? kKeyOrder : kFoundOrder),
            values};
}

CustomerStatement pickerStatement(const Database& db, const QString& firstName, const QString& lastName) {
    CustomerStatement names =
        findStatement(db, {{QStringLiteral("firstname"), firstName}, {QStringLiteral("lastname"), lastName}});
    return names.isEmpty() ? listStatement() : names;
}

bool readIds(Database& db, const CustomerStatement& statement, QList<qint64>* ids, QString* error) {
    return db.readIds(statement.sql, statement.values, ids, error);
}

bool readLines(Database& db, const QList<qint64>& ids, QHash<qint64, CustomerRow>* lines, QString* error) {
    if (ids.isEmpty())
        return true;
    QStringList marks;
    QVariantList values;
    for (qint64 id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    Query q = db.query(QStringLiteral("SELECT id, firstname, lastname, address1, address2, postcode, phone "
                                      "FROM customer WHERE id IN (") +
                           marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
                       values);
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    while (q.next()) {
        CustomerRow row;
        row.id = q.value(0).toLongLong();
        // A null first or last name leaves just the space.
        row.name = q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString();
        row.address = q.value(3).toString();
        const QString line2 = q.value(4).toString();
        if (!line2.isEmpty())
            row.address += QStringLiteral(", ") + line2;
        row.postcode = q.value(5).toString();
        row.phone = q.value(6).toString();
        lines->insert(row.id, row);
    }
    // A read that broke off part-way must not pass for a shorter list of customers.
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    return true;
}
} // namespace CustomerSearch
