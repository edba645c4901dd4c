#pragma once

#include <QString>
#include <QTime>

class AppContext;

// What the regional settings dialog shows and stores. The sales tax name, percentage and nightly
// rate are not shown; they travel through the dialog as text and are written back as they came.
struct RegionalValues {
    QString postCode;
    QString currencySymbol;
    QString salesTaxName;
    QString salesTaxPercentage;
    QString costPerNight;
    QTime checkinTime;
    QTime checkoutTime;
};

// The wording, rate and tax of the marina: read for the regional settings dialog and the
// configuration wizard, stored by them, and put back into the running program at once.
namespace RegionalSettings {
// The values in force: the wording shown on the windows, the rate and tax in memory, the two times
// from the store (9:00 AM and 2:00 PM when missing).
RegionalValues current(AppContext& ctx);

// Stores all seven keys in their order, then shows the new wording everywhere and reloads the
// rate and tax.
void save(AppContext& ctx, const RegionalValues& values);

// What follows storing the keys, shared with the configuration wizard: every window shows the
// currency symbol given and the tax name and post code wording read back from the store; the
// in-memory rate (costDefault when the key is missing) and tax percentage are read back too.
void reload(AppContext& ctx, const QString& currencySymbol, const QString& costDefault);

// The plain text forms of the hidden fields, read back by the same rules start-up uses:
// 110 gives "110", 17.5 gives "17.5", 1050 cents give "10.5".
QString plainNumber(double value);
QString plainAmount(qint64 cents);
} // namespace RegionalSettings
