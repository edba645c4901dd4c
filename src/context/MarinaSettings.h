#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

class Database;
class SettingsStore;

// What describes the marina rather than the desk: rates, tax, wording, times, its name and
// address. They live in the book (table marinasetting, one row per key, the value as text), so
// that every desk books at one rate and the marina's other clients read the same values. The keys
// are the names Moorwell.conf has always used (see SettingKeys), and the texts are the forms it
// wrote, so that a script reads "CostPerNight" as "110" or "10.5".
struct MarinaSettings {
    qint64 costPerNight = 0; // cents
    QString salesTaxName;
    double salesTaxPercentage = 0;
    QString currencySymbol;
    QString postCode;
    QTime checkinTime;
    QTime checkoutTime;
    int maxStayNights = 0;
    QString marinaName;
    QString marinaAddress;
    int holdMinutes = 0;
    // Sizes: the unit of every stored size ("ft" or "m") and the allowances of the fit rule in it.
    // A book without them takes 0, 0.5 ft and 1 ft, or 0, 0.15 m and 0.3 m (see fitDefaults).
    QString sizeUnit;
    double fitOverhang = 0;
    double fitSideClearance = 0;
    double fitKeelClearance = 0;

    // The values of a marina that has set nothing; the currency symbol is the one of the user's
    // locale.
    static MarinaSettings defaults();
    // The fit allowances a marina that has set none takes in the unit given.
    void fitDefaults(const QString& unit);
    // Every key, in the order they are listed.
    static QStringList keys();
    // The post code's wording as the windows show it: a wording the program offers ("Post Code",
    // "Zip Code") in the program's language, a marina's own wording as it is stored.
    static QString shownWording(const QString& stored);
    // The unit of sizes beside a number, "ft" or "m", in the program's language.
    static QString unitAbbreviation(const QString& unit);

    // The stored text of a key; empty for a key that is no setting.
    QString text(const QString& key) const;
    // Takes a value as the windows and berthwise-admin give it, checked as the windows check it:
    // an amount for the rate, a number at least 0 for the tax (text after it, such as " %", is
    // left out), a time of day, a whole number above 0 for the maximum stay and the hold. False
    // with the reason, and nothing changed, for an unknown key or a value refused.
    bool set(const QString& key, const QString& value, QString* error = nullptr);
    // The check of set() alone.
    static bool check(const QString& key, const QString& value, QString* error = nullptr);

    // The settings of the book. A key the book lacks takes its default; a text someone wrote
    // there by hand is read as the program has always read it (no amount is 0, no time is the
    // default time). False only when the book could not be read. *empty says whether the book
    // holds no settings at all.
    bool load(Database& db, QString* error = nullptr, bool* empty = nullptr);
    // Checks the values and writes them in one transaction (the caller's, when one is open):
    // all of them or none. Only the keys given are written. SizeUnit is refused unless it stays as
    // stored: the unit changes only together with every stored size (SizeUnitChange::change).
    static bool write(Database& db, const QMap<QString, QString>& values, QString* error = nullptr);
    // Writes every key.
    bool save(Database& db, QString* error = nullptr) const;

    // The values a desk's Moorwell.conf holds, read as start-up has always read them; defaults for
    // the keys it lacks.
    static MarinaSettings fromDesk(const SettingsStore& settings);
    // A book without any settings (a new one, or one just brought up to date) takes this desk's
    // values, so that nothing changes for a marina with one desk. *taken says whether it did; a
    // book that holds settings, or one that cannot be written, is left as it is.
    static bool takeFromDesk(Database& db, const SettingsStore& settings, bool* taken = nullptr,
                             QString* error = nullptr);

    // The plain forms the rate and tax have always been written in: 11000 cents give "110", 1050
    // give "10.5"; 17.5 gives "17.5".
    static QString plainAmount(qint64 cents);
    static QString plainNumber(double value);

    bool operator==(const MarinaSettings&) const = default;

private:
    // Reads a stored text by the lenient rules of reading.
    void read(const QString& key, const QString& text);
};
