#include "config/RegionalSettings.h"

#include "context/AppContext.h"
#include "context/CheckTimes.h"
#include "context/MarinaSettings.h"
#include "context/SettingKeys.h"

namespace RegionalSettings {

RegionalValues current(const MarinaSettings& settings) {
    RegionalValues v;
    v.postCode = settings.postCode;
    v.currencySymbol = settings.currencySymbol;
    v.salesTaxName = settings.salesTaxName;
    v.costPerNight = settings.text(SettingKeys::CostPerNight);
    v.salesTaxPercentage = settings.text(SettingKeys::SalesTaxPercentage);
    v.checkinTime = settings.checkinTime;
    v.checkoutTime = settings.checkoutTime;
    return v;
}

QMap<QString, QString> changes(const RegionalValues& shown, const RegionalValues& values) {
    QMap<QString, QString> changed;
    const auto compare = [&changed](const QString& key, const QString& before, const QString& after) {
        if (before != after)
            changed.insert(key, after);
    };
    compare(SettingKeys::PostCode, shown.postCode, values.postCode);
    compare(SettingKeys::CurrencySymbol, shown.currencySymbol, values.currencySymbol);
    compare(SettingKeys::SalesTaxName, shown.salesTaxName, values.salesTaxName);
    compare(SettingKeys::SalesTaxPercentage, shown.salesTaxPercentage, values.salesTaxPercentage);
    compare(SettingKeys::CostPerNight, shown.costPerNight, values.costPerNight);
    compare(SettingKeys::CheckinTime, CheckTimes::format(shown.checkinTime), CheckTimes::format(values.checkinTime));
    compare(SettingKeys::CheckoutTime, CheckTimes::format(shown.checkoutTime), CheckTimes::format(values.checkoutTime));
    return changed;
}

bool save(AppContext& ctx, const RegionalValues& shown, const RegionalValues& values, QString* error) {
    const QMap<QString, QString> changed = changes(shown, values);
    if (changed.isEmpty())
        return true;
    return ctx.changeMarinaSettings(changed, error);
}

} // namespace RegionalSettings
