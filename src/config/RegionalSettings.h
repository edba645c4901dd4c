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
    // The unit of sizes ("ft" or "m") and the fit allowances in it, as plain numbers ("0.5").
    QString sizeUnit;
    QString fitOverhang;
    QString fitSideClearance;
    QString fitKeelClearance;
};

// The wording, rate, tax and times of the marina as the regional settings dialog shows and
// stores them.
namespace RegionalSettings {
// The values in force, in the forms the dialog shows: the rate and tax as plain numbers.
RegionalValues current(const MarinaSettings& settings);

// What the operator changed from the values the dialog showed, as marina setting keys and texts.
// Only those are written: another desk may have changed the others meanwhile, and the dialog's
// copy of them would undo that. The unit is not among them (see save); the allowances are when the
// unit changed, since the book's own are then converted.
QMap<QString, QString> changes(const RegionalValues& shown, const RegionalValues& values);

// Writes the changes to the book; every window then shows the book's values. A new unit converts
// every size in the book (SizeUnitChange) in the same transaction, before the allowances entered in
// the new unit are written. False with the reason (a value refused, a book that cannot be
// written), and nothing stored.
bool save(AppContext& ctx, const RegionalValues& shown, const RegionalValues& values, QString* error = nullptr);

// The unit of sizes as a choice shows it, "feet" or "metres", in the program's language (beside a
// number: MarinaSettings::unitAbbreviation).
QString unitName(const QString& unit);

// An allowance as typed (the user's or the plain form; empty is 0) in the plain form the book
// keeps; false for text that is not a number of 0 or more.
bool readAllowance(const QString& text, QString* plain);
// What the operator is told about an allowance readAllowance refused.
QString allowanceRefused();
// A size typed in one unit in the other, kept to a ten-thousandth as the book converts it; text
// that is no number comes back as it was.
QString convertedAllowance(const QString& text, const QString& from, const QString& to);
} // namespace RegionalSettings
