#include "data/SchemaUpgrade.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "data/StayIndex.h"

namespace {
// Version 1: the slip links carry their booking's stay dates. Files made before the version was
// kept may already have them.
bool toLinkDates(Database& db, QString* error) {
    QVariant has;
    if (!db.scalar(
            QStringLiteral("SELECT count(*) FROM pragma_table_info('bookingslip') WHERE lower(name) = 'stayfrom'"), {},
            &has, error))
        return false;
    if (has.toLongLong() > 0)
        return true;
    for (const QString& statement : Schema::upgradeStatements())
        if (!db.exec(statement, {}, error))
            return false;
    return true;
}

// Version 2: the arrivals index the statistics read instead of the booking rows.
bool toArrivalsIndex(Database& db, QString* error) {
    return db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS booking_arrivals ON booking (FromDate, NoAdults)"), {},
                   error);
}

// Version 3: the R*Tree over the links' stays that the range reads search.
bool toStayIndex(Database& db, QString* error) {
    return StayIndex::upgrade(db, error);
}

struct Step {
    int version;
    bool (*run)(Database&, QString*);
};
const Step kSteps[] = {{1, toLinkDates}, {2, toArrivalsIndex}, {3, toStayIndex}};
static_assert(std::size(kSteps) == SchemaUpgrade::kCurrentVersion);
} // namespace

namespace SchemaUpgrade {
bool readVersion(Database& db, int* version, QString* error) {
    QVariant value;
    if (!db.scalar(QStringLiteral("PRAGMA user_version"), {}, &value, error))
        return false;
    *version = value.toInt();
    return true;
}

bool writeVersion(Database& db, int version, QString* error) {
    // A pragma takes no bound value; the number is the program's own.
    return db.exec(QStringLiteral("PRAGMA user_version = %1").arg(version), {}, error);
}

bool bringUpToDate(Database& db, QString* error) {
    int version = 0;
    if (!readVersion(db, &version, error))
        return false;
    for (const Step& step : kSteps) {
        if (version >= step.version)
            continue;
        QString detail;
        Transaction tx(db);
        const bool ok =
            tx.ok() && step.run(db, &detail) && writeVersion(db, step.version, &detail) && tx.commit(&detail);
        if (!ok) {
            if (error)
                *error = QStringLiteral("The file could not be brought up to date: %1")
                             .arg(detail.isEmpty() ? tx.error() : detail);
            return false;
        }
        version = step.version;
    }
    return true;
}
} // namespace SchemaUpgrade
