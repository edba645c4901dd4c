#include "shell/Startup.h"

#include "data/Conversions.h"
#include "data/Money.h"
#include "context/AppContext.h"
#include "context/SettingKeys.h"

#include <QLocale>

namespace Startup {

QString ResolveDatabaseFolder(SettingsStore& settings, const QString& programDir) {
    const QString fallback = programDir + QStringLiteral("/");
    QString folder = settings.config(SettingKeys::DBPath, fallback);
    if (folder.isEmpty())
        folder = fallback;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) {
        folder += QLatin1Char('/');
        settings.setConfig(SettingKeys::DBPath, folder);
    }
    return folder;
}

QString DatabaseFile(const QString& folder) {
    return folder + QStringLiteral("db.mdb");
}

void LoadPreferences(AppContext& context) {
    SettingsStore& s = context.settings();
    context.CostPerNight = Money::parse(s.config(SettingKeys::CostPerNight, SettingKeys::DefaultCostPerNight));
    context.SalesTaxPercentage =
        LeadingNumber(s.config(SettingKeys::SalesTaxPercentage, SettingKeys::DefaultSalesTaxPercentage));
    context.setWording(s.config(SettingKeys::CurrencySymbol, GetLocaleText()),
                       s.config(SettingKeys::SalesTaxName, SettingKeys::DefaultSalesTaxName),
                       s.config(SettingKeys::PostCode, SettingKeys::DefaultPostCode));
}

bool TakeFirstRunFlag(SettingsStore& settings) {
    const QString value = settings.config(SettingKeys::FirstRun, QStringLiteral("True")).trimmed();
    settings.setConfig(SettingKeys::FirstRun, QStringLiteral("False"));
    // Boolean text as the store has always held it: "False" or 0 are false, anything else true.
    if (value.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double n = value.toDouble(&isNumber);
    return !isNumber || n != 0;
}

bool ShowTipsAtStartup(const SettingsStore& settings) {
    const QString value = settings.option(SettingKeys::ShowTipsAtStartup, SettingKeys::DefaultShowTips);
    return LeadingNumber(value) != 0;
}

QString GetLocaleText() {
    return QLocale().currencySymbol(QLocale::CurrencySymbol);
}

} // namespace Startup
