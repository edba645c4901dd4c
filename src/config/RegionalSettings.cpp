/*
 * Reads the marina's regional settings into the dialog's text and time values, and writes back
 * only what the operator changed. save puts the three typed allowances into plain form first, so
 * `changes` compares like with like, and then picks one of two paths. With the same unit, the
 * changed keys go through the context's own settings change. With a new unit, the book is
 * converted, the changed keys are written and the transaction is committed, and the context's
 * settings are then reloaded.
 */
#include "config/RegionalSettings.h"

#include "boats/SizeUnitChange.h"
#include "config/SlipConfiguration.h"
#include "context/AppContext.h"
#include "context/CheckTimes.h"
#include "context/MarinaSettings.h"
#include "context/SettingKeys.h"
#include "data/Database.h"

#include <QCoreApplication>

#include <cmath>

namespace RegionalSettings {

// The rate, tax percentage and allowances are taken as the book's stored text, so that saving
// unchanged values writes back exactly the text that was read.
RegionalValues current(const MarinaSettings& settings) {
    RegionalValues v;
    v.postCode = settings.postCode;
    v.currencySymbol = settings.currencySymbol;
    v.salesTaxName = settings.salesTaxName;
    v.costPerNight = settings.text(SettingKeys::CostPerNight);
    v.salesTaxPercentage = settings.text(SettingKeys::SalesTaxPercentage);
    v.checkinTime = settings.checkinTime;
    v.checkoutTime = settings.checkoutTime;
    v.sizeUnit = settings.sizeUnit;
    v.fitOverhang = settings.text(SettingKeys::FitOverhang);
    v.fitSideClearance = settings.text(SettingKeys::FitSideClearance);
    v.fitKeelClearance = settings.text(SettingKeys::FitKeelClearance);
    return v;
}

QMap<QString, QString> changes(const RegionalValues& shown, const RegionalValues& values) {
    QMap<QString, QString> changed;
    // The comparison is of text only, so a key is written only when its text differs from what the
    // dialog showed.
    const auto compare = [&changed](const QString& key, const QString& before, const QString& after) {
        if (before != after)
            changed.insert(key, after);
    };
    compare(SettingKeys::PostCode, shown.postCode, values.postCode);
    compare(SettingKeys::CurrencySymbol, shown.currencySymbol, values.currencySymbol);
    compare(SettingKeys::SalesTaxName, shown.salesTaxName, values.salesTaxName);
    compare(SettingKeys::SalesTaxPercentage, shown.salesTaxPercentage, values.salesTaxPercentage);
    compare(SettingKeys::CostPerNight, shown.costPerNight, values.costPerNight);
    // Times are compared and stored in their CheckTimes text form, so the key receives the
    // formatted time.
    compare(SettingKeys::CheckinTime, CheckTimes::format(shown.checkinTime), CheckTimes::format(values.checkinTime));
    compare(SettingKeys::CheckoutTime, CheckTimes::format(shown.checkoutTime), CheckTimes::format(values.checkoutTime));
    const bool newUnit = shown.sizeUnit != values.sizeUnit;
    // With a new unit, all three allowances are written even when their text is unchanged: for
    // example, 1.5 shown in ft and kept as 1.5 after a switch to m must still overwrite the
    // converted allowance in the book.
    const auto allowance = [&](const QString& key, const QString& before, const QString& after) {
        if (newUnit || before != after)
            changed.insert(key, after);
    };
    allowance(SettingKeys::FitOverhang, shown.fitOverhang, values.fitOverhang);
    allowance(SettingKeys::FitSideClearance, shown.fitSideClearance, values.fitSideClearance);
    allowance(SettingKeys::FitKeelClearance, shown.fitKeelClearance, values.fitKeelClearance);
    return changed;
}

bool save(AppContext& ctx, const RegionalValues& shown, const RegionalValues& values, QString* error) {
    // Works on a copy, so that the caller's typed text is left as the operator typed it.
    RegionalValues plain = values;
    // Each allowance is both the input and the output: readAllowance reads the text before it
    // writes the plain form back into the same string.
    for (QString* text : {&plain.fitOverhang, &plain.fitSideClearance, &plain.fitKeelClearance})
        if (!readAllowance(*text, text)) {
            if (error)
                *error = allowanceRefused();
            return false;
        }
    const QMap<QString, QString> changed = changes(shown, plain);
    // If the unit is unchanged, no conversion is needed, and a dialog with nothing changed returns
    // true without touching the book.
    if (plain.sizeUnit == shown.sizeUnit) {
        if (changed.isEmpty())
            return true;
        return ctx.changeMarinaSettings(changed, error);
    }
    Database& db = ctx.db();
    {
        // The block closes the transaction before the reload below; every early return leaves it
        // uncommitted.
        Transaction tx(db);
        if (!tx.ok()) {
            if (error)
                *error = tx.error();
            return false;
        }
        // The conversion runs before the write, so the allowances typed in the new unit replace
        // the ones it converted, and are not converted a second time.
        if (!SizeUnitChange::change(db, plain.sizeUnit, error) || !MarinaSettings::write(db, changed, error) ||
            !tx.commit(error))
            return false;
    }
    // This path wrote to the database directly, so the context reads the settings back to show the
    // book's values.
    ctx.loadMarinaSettings();
    return true;
}

// Any unit other than "m" is named feet.
QString unitName(const QString& unit) {
    return unit == QLatin1String("m") ? QCoreApplication::translate("RegionalSettings", "metres")
                                      : QCoreApplication::translate("RegionalSettings", "feet");
}

bool readAllowance(const QString& text, QString* plain) {
    double value = 0;
    // Empty text reads as 0 through readMeasure; a negative number such as "-1" is refused.
    if (!SlipConfiguration::readMeasure(text, &value) || value < 0)
        return false;
    *plain = MarinaSettings::plainNumber(value);
    return true;
}

QString allowanceRefused() {
    // The book's own words for the same refusal.
    return QCoreApplication::translate(
        "MarinaSettings", "The allowances of the fit of a boat must be numbers of 0 or more, such as 0.5.");
}

QString convertedAllowance(const QString& text, const QString& from, const QString& to) {
    double value = 0;
    // Text comes back unchanged when the units match, when it is blank, or when it is not a
    // number; otherwise it is converted and put in plain form.
    if (from == to || text.trimmed().isEmpty() || !SlipConfiguration::readMeasure(text, &value))
        return text;
    return MarinaSettings::plainNumber(SizeUnitChange::convert(value, to));
}

} // namespace RegionalSettings
