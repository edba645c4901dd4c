#include "customers/CustomerSearch.h"

#include "data/Database.h"

namespace {
const QString kSelect = QStringLiteral("SELECT id, firstname, lastname, address1, address2, postcode, phone "
                                       "FROM customer ");
const QString kOrder = QStringLiteral(" ORDER BY lastname, firstname");

// "column LIKE '%text%'" with the text bound, so that no typed character is read as SQL.
QString contains(const QString& column) {
    return column + QStringLiteral(" LIKE '%' || ? || '%'");
}
} // namespace

namespace CustomerSearch {
CustomerStatement listStatement() {
    return {kSelect + kOrder.trimmed(), {}};
}

CustomerStatement findStatement(const QList<Criterion>& criteria) {
    QStringList conditions;
    QVariantList values;
    for (const Criterion& c : criteria) {
        if (c.text.isEmpty())
            continue;
        conditions << contains(c.column);
        values << c.text;
    }
    if (conditions.isEmpty())
        return {};
    return {kSelect + QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" OR ")) + kOrder, values};
}

CustomerStatement pickerStatement(const QString& firstName, const QString& lastName) {
    CustomerStatement names =
        findStatement({{QStringLiteral("firstname"), firstName}, {QStringLiteral("lastname"), lastName}});
    return names.isEmpty() ? listStatement() : names;
}

bool read(Database& db, const CustomerStatement& statement, QList<CustomerRow>* rows, QString* error) {
    rows->clear();
    Query q = db.query(statement.sql, statement.values);
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    const QString space = QStringLiteral(" ");
    const QString comma = QStringLiteral(", ");
    // Columns by position: this runs once per customer of the marina on every refresh.
    while (q.next()) {
        CustomerRow row;
        row.id = q.value(0).toLongLong();
        row.name = q.value(1).toString() + space + q.value(2).toString();
        row.address = q.value(3).toString();
        const QString line2 = q.value(4).toString();
        if (!line2.isEmpty())
            row.address += comma + line2;
        row.postcode = q.value(5).toString();
        row.phone = q.value(6).toString();
        rows->append(std::move(row));
    }
    return true;
}
} // namespace CustomerSearch
