#pragma once

#include <QMap>
#include <QString>
#include <QTime>

class AppContext;
struct MarinaSettings;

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

// The wording, rate, tax and times of the marina as the regional settings dialog shows and
// stores them.
namespace RegionalSettings {
// The values in force, in the forms the dialog shows: the rate and tax as plain numbers.
RegionalValues current(const MarinaSettings& settings);

// What the operator changed from the values the dialog showed, as marina setting keys and texts.
// Only those are written: another desk may have changed the others meanwhile, and the dialog's
// copy of them would undo that.
QMap<QString, QString> changes(const RegionalValues& shown, const RegionalValues& values);

// Writes the changes to the book; every window then shows the book's values. False with the
// reason (a value refused, a book that cannot be written), and nothing stored.
bool save(AppContext& ctx, const RegionalValues& shown, const RegionalValues& values, QString* error = nullptr);
} // namespace RegionalSettings
