#include "data/ValueRules.h"

#include "data/Database.h"

#include <QCoreApplication>
#include <QSet>

namespace {
enum class Kind { DateTime, NotNegative };

struct Rule {
    const char* table;
    const char* column;
    Kind kind;
    // How a breach is named: "Booking 12 has an arrival that is no date: soon."
    const char* what;
};

// The links' StayFrom and StayTo are copies of their booking's dates (kept by the book itself), so
// a breach there is the booking's and is named for the booking only.
const Rule kRules[] = {
    {"booking", "FromDate", Kind::DateTime, QT_TRANSLATE_NOOP("ValueRules", "an arrival")},
    {"booking", "ToDate", Kind::DateTime, QT_TRANSLATE_NOOP("ValueRules", "a departure")},
    {"booking", "NoAdults", Kind::NotNegative, QT_TRANSLATE_NOOP("ValueRules", "a number of adults")},
    {"booking", "NoKids", Kind::NotNegative, QT_TRANSLATE_NOOP("ValueRules", "a number of children")},
    {"booking", "CostPerNight", Kind::NotNegative, QT_TRANSLATE_NOOP("ValueRules", "a cost per night")},
    {"booking", "OtherCharges", Kind::NotNegative, QT_TRANSLATE_NOOP("ValueRules", "other charges")},
    {"booking", "SalesTax", Kind::NotNegative, QT_TRANSLATE_NOOP("ValueRules", "a sales tax")},
    {"booking", "TotalPayable", Kind::NotNegative, QT_TRANSLATE_NOOP("ValueRules", "a total payable")},
    {"booking", "AmountPayed", Kind::NotNegative, QT_TRANSLATE_NOOP("ValueRules", "an amount paid")},
    {"bookingslip", "StayFrom", Kind::DateTime, nullptr},
    {"bookingslip", "StayTo", Kind::DateTime, nullptr},
    {"customer", "SubmittedDate", Kind::DateTime, QT_TRANSLATE_NOOP("ValueRules", "a submission date")},
    {"slip", "length", Kind::NotNegative, QT_TRANSLATE_NOOP("ValueRules", "a length")},
    {"slip", "width", Kind::NotNegative, QT_TRANSLATE_NOOP("ValueRules", "a width")},
};

const char* const kTables[][2] = {{"booking", QT_TRANSLATE_NOOP("ValueRules", "Booking")},
                                  {"customer", QT_TRANSLATE_NOOP("ValueRules", "Customer")},
                                  {"slip", QT_TRANSLATE_NOOP("ValueRules", "Slip")}};

QString name(const Rule& rule) {
    return QStringLiteral("%1_%2_rule").arg(QLatin1String(rule.table), QString::fromLatin1(rule.column).toLower());
}

// The rule as a condition on `value` (a column, or NEW.column in a trigger): true for a value the
// book keeps, never NULL. The one written form of each rule per engine.
QString condition(const Rule& rule, const QString& value, bool server) {
    if (rule.kind == Kind::NotNegative)
        return QStringLiteral("(%1 IS NULL OR %1 >= 0)").arg(value);
    if (server)
        // bw_stamp (see ServerSchema.cpp) is NULL for a text that is no real moment.
        return QStringLiteral("(%1 IS NULL OR (%1 ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$'"
                              " AND bw_stamp(%1) IS NOT NULL))")
            .arg(value);
    // Through the day number, 30 February comes back as 2 March and 24 o'clock as the next day;
    // 25 o'clock gives NULL. Either way the moment no longer reads as the text. (datetime() of the
    // text alone gives back an impossible day unchanged.)
    return QStringLiteral("(%1 IS NULL OR (%1 GLOB"
                          " '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'"
                          " AND datetime(julianday(%1)) IS %1))")
        .arg(value);
}

QString sentence(const char* noun, const QString& id, const Rule& rule, const QString& value) {
    const QString record = QCoreApplication::translate("ValueRules", noun);
    const QString what = QCoreApplication::translate("ValueRules", rule.what);
    return rule.kind == Kind::DateTime
               ? QCoreApplication::translate("ValueRules", "%1 %2 has %3 that is no date: %4.")
                     .arg(record, id, what, value)
               : QCoreApplication::translate("ValueRules", "%1 %2 has %3 below zero: %4.").arg(record, id, what, value);
}
} // namespace

namespace ValueRules {
QStringList fileStatements() {
    QStringList result;
    for (const Rule& rule : kRules) {
        const QString refuse =
            QStringLiteral(" WHEN NOT %1 BEGIN SELECT RAISE(ABORT, 'CHECK constraint failed: %2');"
                           " END")
                .arg(condition(rule, QStringLiteral("NEW.") + QLatin1String(rule.column), false), name(rule));
        result << QStringLiteral("CREATE TRIGGER %1_on_insert BEFORE INSERT ON %2")
                          .arg(name(rule), QLatin1String(rule.table)) +
                      refuse
               << QStringLiteral("CREATE TRIGGER %1_on_update BEFORE UPDATE OF %2 ON %3")
                          .arg(name(rule), QLatin1String(rule.column), QLatin1String(rule.table)) +
                      refuse;
    }
    return result;
}

QStringList serverStatements(bool validate) {
    QStringList result;
    for (const Rule& rule : kRules)
        result << QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 CHECK %3%4")
                      .arg(QLatin1String(rule.table), name(rule), condition(rule, QLatin1String(rule.column), true),
                           validate ? QString() : QStringLiteral(" NOT VALID"));
    return result;
}

bool validateClean(Database& db, QString* error) {
    for (const Rule& rule : kRules) {
        QVariant broken;
        if (!db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE NOT %2)")
                           .arg(QLatin1String(rule.table), condition(rule, QLatin1String(rule.column), true)),
                       {}, &broken, error))
            return false;
        if (!broken.toBool() &&
            !db.exec(QStringLiteral("ALTER TABLE %1 VALIDATE CONSTRAINT %2").arg(QLatin1String(rule.table), name(rule)),
                     {}, error))
            return false;
    }
    return true;
}

bool breaches(Database& db, int limit, QStringList* found, QString* error) {
    // A server's validated constraints hold for every row: only those added over old values
    // (NOT VALID) can have breaches. A file's triggers cannot tell, so its rows are read.
    QSet<QString> unchecked;
    if (db.isServer()) {
        Query q = db.query(
            QStringLiteral("SELECT conname FROM pg_constraint WHERE contype = 'c' AND NOT convalidated"
                           " AND connamespace = (SELECT oid FROM pg_namespace WHERE nspname = current_schema())"));
        while (q.next())
            unchecked << q.value(0).toString();
        if (!q.ok()) {
            if (error)
                *error = q.error();
            return false;
        }
    }
    for (const auto& [table, noun] : kTables) {
        QList<const Rule*> rules;
        QStringList columns{QStringLiteral("id")}, broken;
        for (const Rule& rule : kRules) {
            if (qstrcmp(rule.table, table) != 0 || !rule.what || (db.isServer() && !unchecked.contains(name(rule))))
                continue;
            const QString holds = condition(rule, QLatin1String(rule.column), db.isServer());
            rules << &rule;
            columns << QLatin1String(rule.column) << QStringLiteral("NOT ") + holds;
            broken << QStringLiteral("NOT ") + holds;
        }
        if (rules.isEmpty())
            continue;
        Query q = db.query(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY id LIMIT ?")
                .arg(columns.join(QStringLiteral(", ")), QLatin1String(table), broken.join(QStringLiteral(" OR "))),
            {limit + 1});
        while (q.next() && found->size() <= limit) {
            for (int i = 0; i < rules.size(); ++i)
                if (q.value(2 + 2 * i).toBool())
                    *found << sentence(noun, q.value(0).toString(), *rules.at(i), q.value(1 + 2 * i).toString());
        }
        if (!q.ok()) {
            if (error)
                *error = q.error();
            return false;
        }
    }
    return true;
}
} // namespace ValueRules
