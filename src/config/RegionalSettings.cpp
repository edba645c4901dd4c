#include "config/RegionalSettings.h"

#include "booking/CheckTimes.h"
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "data/Conversions.h"
#include "data/Money.h"

#include <QLocale>

namespace RegionalSettings {

RegionalValues current(AppContext& ctx) {
    RegionalValues v;
    v.postCode = ctx.postCodeWording();
    v.currencySymbol = ctx.currencySymbol();
    v.salesTaxName = ctx.salesTaxName();
    v.costPerNight = plainAmount(ctx.CostPerNight);
    v.salesTaxPercentage = plainNumber(ctx.SalesTaxPercentage);
    v.checkinTime = CheckTimes::checkinTime(ctx.settings());
    v.checkoutTime = CheckTimes::checkoutTime(ctx.settings());
    return v;
}

void save(AppContext& ctx, const RegionalValues& v) {
    SettingsStore& s = ctx.settings();
    s.setConfig(SettingKeys::PostCode, v.postCode);
    s.setConfig(SettingKeys::CurrencySymbol, v.currencySymbol);
    s.setConfig(SettingKeys::SalesTaxName, v.salesTaxName);
    s.setConfig(SettingKeys::SalesTaxPercentage, v.salesTaxPercentage);
    s.setConfig(SettingKeys::CostPerNight, v.costPerNight);
    CheckTimes::setCheckinTime(s, v.checkinTime);
    CheckTimes::setCheckoutTime(s, v.checkoutTime);
    reload(ctx, v.currencySymbol, SettingKeys::DefaultCostPerNight);
}

void reload(AppContext& ctx, const QString& currencySymbol, const QString& costDefault) {
    const SettingsStore& s = ctx.settings();
    ctx.setWording(currencySymbol, s.config(SettingKeys::SalesTaxName, SettingKeys::DefaultSalesTaxName),
                   s.config(SettingKeys::PostCode, SettingKeys::DefaultPostCode));
    ctx.CostPerNight = Money::parse(s.config(SettingKeys::CostPerNight, costDefault));
    ctx.SalesTaxPercentage =
        LeadingNumber(s.config(SettingKeys::SalesTaxPercentage, SettingKeys::DefaultSalesTaxPercentage));
}

QString plainNumber(double value) {
    // The C form: a point and no grouping, which LeadingNumber reads back whatever the locale.
    return QLocale::c().toString(value, 'g', 15);
}

QString plainAmount(qint64 cents) {
    QString text = Money::toText(cents);
    // Money::toText always gives two decimals; the stored form has none that are not needed.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace RegionalSettings
