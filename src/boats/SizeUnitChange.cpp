/*
 * Rescales every stored size when the marina's unit changes. change checks the unit, opens a
 * transaction and reads the settings to learn the current unit and allowances. It then multiplies
 * the slip and boat columns in SQL, writes the converted allowances and the new unit, and commits.
 * convert does the same arithmetic in C++ for the allowances, so stored sizes and allowances are
 * both kept to four decimals. Every failure returns before commit.
 */
#include "boats/SizeUnitChange.h"

#include "context/MarinaSettings.h"
#include "context/SettingKeys.h"
#include "data/Database.h"

#include <cmath>

namespace {
// The column times the factor, kept to four decimals (the server rounds only exact numbers).
QString converted(const Database& db, const QString& column) {
    // The server's round with a scale needs an exact numeric, hence the casts around it; the other
    // engine rounds the double directly. A NULL size stays NULL, since NULL times the factor is
    // NULL.
    return db.isServer() ? QStringLiteral("CAST(round(CAST(%1 * ? AS numeric), 4) AS double precision)").arg(column)
                         : QStringLiteral("round(%1 * ?, 4)").arg(column);
}
} // namespace

namespace SizeUnitChange {
double convert(double size, const QString& unit) {
    const double factor = unit == QLatin1String("m") ? kMetresPerFoot : 1 / kMetresPerFoot;
    // Example: 40 ft to m is 40 × 0.3048 = 12.192, kept as 12.192. Back to feet, 12.192 / 0.3048
    // gives 40.
    return std::round(size * factor * 10000) / 10000;
}

bool change(Database& db, const QString& unit, QString* error) {
    // Checked before the transaction opens, so an unknown unit reaches no table.
    if (!MarinaSettings::check(SettingKeys::SizeUnit, unit, error))
        return false;
    Transaction tx(db);
    if (!tx.ok()) {
        if (error)
            *error = tx.error();
        return false;
    }
    MarinaSettings settings;
    if (!settings.load(db, error))
        return false;
    const QString target = unit.trimmed();
    // Compared after trimming. When the unit is already the target, this returns true without any
    // write.
    if (settings.sizeUnit == target)
        return true;
    const double factor = target == QLatin1String("m") ? kMetresPerFoot : 1 / kMetresPerFoot;
    const auto scale = [&](const QString& table, const QStringList& columns) {
        QStringList assignments;
        QVariantList values;
        for (const QString& column : columns) {
            assignments << column + QStringLiteral(" = ") + converted(db, column);
            // converted holds one placeholder per column, so values needs one factor per column,
            // in the same order.
            values << factor;
        }
        return db.exec(QStringLiteral("UPDATE %1 SET %2").arg(table, assignments.join(QStringLiteral(", "))), values,
                       error);
    };
    if (!scale(QStringLiteral("slip"), {QStringLiteral("length"), QStringLiteral("width"), QStringLiteral("Depth")}) ||
        !scale(QStringLiteral("boat"), {QStringLiteral("LOA"), QStringLiteral("Beam"), QStringLiteral("Draft")}))
        return false;
    // The allowances as they are stored now (defaults included), converted the same way.
    QMap<QString, QString> values;
    // settings still holds the allowances read before the rescale, in the old unit, so each is
    // converted exactly once.
    values.insert(SettingKeys::FitOverhang, MarinaSettings::plainNumber(convert(settings.fitOverhang, target)));
    values.insert(SettingKeys::FitSideClearance,
                  MarinaSettings::plainNumber(convert(settings.fitSideClearance, target)));
    values.insert(SettingKeys::FitKeelClearance,
                  MarinaSettings::plainNumber(convert(settings.fitKeelClearance, target)));
    // The unit is upserted, so a book that never stored a unit row gets one.
    if (!MarinaSettings::write(db, values, error) ||
        !db.exec(QStringLiteral("INSERT INTO marinasetting (Name, Value) VALUES (?, ?)"
                                " ON CONFLICT (Name) DO UPDATE SET Value = excluded.Value"),
                 {SettingKeys::SizeUnit, target}, error))
        return false;
    return tx.commit(error);
}
} // namespace SizeUnitChange
