/*
 * Holds the marina-wide values that every desk shares. It moves them between typed fields, the
 * text kept in the marinasetting table and the desk's own settings store. read turns one stored
 * text into a field and text turns it back. check decides whether a typed value may be stored, and
 * set joins check and read. load starts from the defaults and reads the unit before the other
 * rows. write checks every value into a scratch object, then stores their normalised text in one
 * transaction.
 */
#include "context/MarinaSettings.h"

#include "context/CheckTimes.h"
#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "data/Conversions.h"
#include "data/Database.h"
#include "data/Money.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("MarinaSettings", text);
}

// A whole number above zero, or else the fallback's number: "0", "-3" and "abc" all give the
// fallback, and the fallback itself is not checked.
int positiveOr(const QString& text, const QString& fallback) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0 ? value : fallback.toInt();
}

// A text that is no time gives the parse of the default text instead; for example, "late" for
// check-in gives the default check-in time.
QTime timeOr(const QString& text, const QString& fallback) {
    const QTime time = CheckTimes::parse(text);
    return time.isValid() ? time : CheckTimes::parse(fallback);
}

// An empty value is stored as empty text: a null QString would reach the statement as NULL.
QString nonNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// A tax percentage as typed: a number without a sign at the start ("17.5", "8.25 %").
bool startsWithNumber(const QString& text) {
    // Only the start is tested, so "17.5", "8.", ".5", " 8.25 %" and "12abc" match, while "-1" and
    // "abc" do not.
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+(\\.\\d*)?|\\.\\d+)"));
    return number.match(text).hasMatch();
}
} // namespace

QString MarinaSettings::unitAbbreviation(const QString& unit) {
    return unit == QLatin1String("m") ? tr("m") : tr("ft");
}

// The wording is stored in English. Only the two offered wordings are translated for display, and
// any other stored text is shown exactly as stored.
QString MarinaSettings::shownWording(const QString& stored) {
    static const char* const offered[] = {QT_TRANSLATE_NOOP("MarinaSettings", "Post Code"),
                                          QT_TRANSLATE_NOOP("MarinaSettings", "Zip Code")};
    for (const char* wording : offered)
        if (stored == QLatin1String(wording))
            return tr(wording);
    return stored;
}

MarinaSettings MarinaSettings::defaults() {
    MarinaSettings s;
    // The defaults are SettingKeys texts read through the same parsers as stored values.
    s.costPerNight = Money::parse(SettingKeys::DefaultCostPerNight);
    s.salesTaxName = SettingKeys::DefaultSalesTaxName;
    s.salesTaxPercentage = LeadingNumber(SettingKeys::DefaultSalesTaxPercentage);
    // The currency symbol has no stored default: it is the symbol of the user's locale at the
    // moment the defaults are made.
    s.currencySymbol = QLocale().currencySymbol(QLocale::CurrencySymbol);
    s.postCode = SettingKeys::DefaultPostCode;
    s.checkinTime = CheckTimes::parse(SettingKeys::DefaultCheckinTime);
    s.checkoutTime = CheckTimes::parse(SettingKeys::DefaultCheckoutTime);
    s.maxStayNights = SettingKeys::DefaultMaxStayNights.toInt();
    s.holdMinutes = SettingKeys::DefaultHoldMinutes.toInt();
    s.fitDefaults(SettingKeys::DefaultSizeUnit);
    return s;
}

// The overhang allowance is 0 in either unit. Only the clearances differ: "m" gives 0.15 and 0.3,
// and any other unit gives 0.5 and 1.
void MarinaSettings::fitDefaults(const QString& unit) {
    sizeUnit = unit;
    fitOverhang = 0;
    // Half a foot and a foot; in metres the round figures a harbour master uses.
    fitSideClearance = unit == QLatin1String("m") ? 0.15 : 0.5;
    fitKeelClearance = unit == QLatin1String("m") ? 0.3 : 1;
}

// The fixed set of keys that text, check, save and fromDesk go through; check refuses any key
// outside it.
QStringList MarinaSettings::keys() {
    using namespace SettingKeys;
    return {CostPerNight, SalesTaxName, SalesTaxPercentage, CurrencySymbol,   PostCode,
            CheckinTime,  CheckoutTime, MaxStayNights,      MarinaName,       MarinaAddress,
            HoldMinutes,  SizeUnit,     FitOverhang,        FitSideClearance, FitKeelClearance};
}

// Gives one field's stored text, with numbers in the C form so they read back under any locale. An
// unknown key gives empty text.
QString MarinaSettings::text(const QString& key) const {
    using namespace SettingKeys;
    if (key == CostPerNight)
        return plainAmount(costPerNight);
    if (key == SalesTaxName)
        return salesTaxName;
    if (key == SalesTaxPercentage)
        return plainNumber(salesTaxPercentage);
    if (key == CurrencySymbol)
        return currencySymbol;
    if (key == PostCode)
        return postCode;
    if (key == CheckinTime)
        return CheckTimes::format(checkinTime);
    if (key == CheckoutTime)
        return CheckTimes::format(checkoutTime);
    if (key == MaxStayNights)
        return QString::number(maxStayNights);
    if (key == MarinaName)
        return marinaName;
    if (key == MarinaAddress)
        return marinaAddress;
    if (key == HoldMinutes)
        return QString::number(holdMinutes);
    if (key == SizeUnit)
        return sizeUnit;
    if (key == FitOverhang)
        return plainNumber(fitOverhang);
    if (key == FitSideClearance)
        return plainNumber(fitSideClearance);
    if (key == FitKeelClearance)
        return plainNumber(fitKeelClearance);
    return {};
}

// Sets one field from its stored text. An unknown key is ignored, a count or time that does not
// read takes its default, and any trimmed unit other than "m" becomes DefaultSizeUnit.
void MarinaSettings::read(const QString& key, const QString& text) {
    using namespace SettingKeys;
    if (key == CostPerNight)
        costPerNight = Money::parse(text);
    else if (key == SalesTaxName)
        salesTaxName = text;
    else if (key == SalesTaxPercentage)
        salesTaxPercentage = LeadingNumber(text);
    else if (key == CurrencySymbol)
        currencySymbol = text;
    else if (key == PostCode)
        postCode = text;
    else if (key == CheckinTime)
        checkinTime = timeOr(text, DefaultCheckinTime);
    else if (key == CheckoutTime)
        checkoutTime = timeOr(text, DefaultCheckoutTime);
    else if (key == MaxStayNights)
        maxStayNights = positiveOr(text, DefaultMaxStayNights);
    else if (key == MarinaName)
        marinaName = text;
    else if (key == MarinaAddress)
        marinaAddress = text;
    else if (key == HoldMinutes)
        holdMinutes = positiveOr(text, DefaultHoldMinutes);
    else if (key == SizeUnit)
        sizeUnit = text.trimmed() == QLatin1String("m") ? QStringLiteral("m") : DefaultSizeUnit;
    else if (key == FitOverhang)
        fitOverhang = LeadingNumber(text);
    else if (key == FitSideClearance)
        fitSideClearance = LeadingNumber(text);
    else if (key == FitKeelClearance)
        fitKeelClearance = LeadingNumber(text);
}

// Only keys with a required form are tested, so a name, address, tax name, symbol or wording
// passes with any text. The first broken rule gives the translated reason.
bool MarinaSettings::check(const QString& key, const QString& value, QString* error) {
    using namespace SettingKeys;
    QString reason;
    if (!keys().contains(key)) {
        reason = tr("There is no marina setting called \"%1\". The settings are: %2.")
                     .arg(key, keys().join(QStringLiteral(", ")));
    } else if (key == CostPerNight) {
        bool ok = false;
        // An amount that parses but is below zero is refused, as well as text that does not parse
        // at all.
        const qint64 cents = Money::parse(value, &ok);
        if (!ok || cents < 0)
            reason = tr("The cost per night must be an amount of 0 or more, such as 110 or 45.50.");
    } else if (key == SalesTaxPercentage) {
        if (!startsWithNumber(value))
            reason = tr("The sales tax percentage must be a number of 0 or more, such as 10 or 17.5.");
    } else if (key == CheckinTime || key == CheckoutTime) {
        if (!CheckTimes::parse(value).isValid())
            reason = tr("The %1 must be a time of day, such as 9:00 AM or 14:00.")
                         .arg(key == CheckinTime ? tr("check-in time") : tr("check-out time"));
    } else if (key == MaxStayNights || key == HoldMinutes) {
        bool ok = false;
        const int number = value.trimmed().toInt(&ok);
        if (!ok || number <= 0)
            reason = key == MaxStayNights ? tr("The longest stay must be a whole number of nights above 0.")
                                          : tr("The hold must be a whole number of minutes above 0.");
    } else if (key == SizeUnit) {
        // The comparison is exact after trimming: "m" and " ft " pass, while "M" and "feet" do
        // not.
        if (value.trimmed() != QLatin1String("ft") && value.trimmed() != QLatin1String("m"))
            reason = tr("The unit of sizes must be ft or m.");
    } else if (key == FitOverhang || key == FitSideClearance || key == FitKeelClearance) {
        if (!startsWithNumber(value))
            reason = tr("The allowances of the fit of a boat must be numbers of 0 or more, such as 0.5.");
    }
    if (reason.isEmpty())
        return true;
    if (error)
        *error = reason;
    return false;
}

bool MarinaSettings::set(const QString& key, const QString& value, QString* error) {
    // A value that fails check leaves the object as it was.
    if (!check(key, value, error))
        return false;
    read(key, value);
    return true;
}

// Rows are gathered into a map, so a repeated name keeps the last value read. The object changes
// only when the query succeeded. empty reports a table with no rows.
bool MarinaSettings::load(Database& db, QString* error, bool* empty) {
    MarinaSettings loaded = defaults();
    Query q = db.query(QStringLiteral("SELECT Name, Value FROM marinasetting"));
    bool none = true;
    QMap<QString, QString> stored;
    while (q.next()) {
        none = false;
        stored.insert(q.value(0).toString(), q.value(1).toString());
    }
    // The unit first: the fit allowances the book lacks are its defaults.
    loaded.read(SettingKeys::SizeUnit, stored.value(SettingKeys::SizeUnit));
    // This must follow the unit and precede the other rows. Otherwise a book in metres that lacks
    // an allowance would get the allowance for feet.
    loaded.fitDefaults(loaded.sizeUnit);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        loaded.read(it.key(), it.value());
    // Tested after the loop, since a failing query just ends it; whatever was read up to that
    // point is dropped.
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    *this = loaded;
    if (empty)
        *empty = none;
    return true;
}

// All or none: every value is checked before the transaction begins, and any later failure returns
// before the commit. An empty map writes nothing and succeeds.
bool MarinaSettings::write(Database& db, const QMap<QString, QString>& values, QString* error) {
    if (values.isEmpty())
        return true;
    // Stored in the form the program writes, whatever form it was given in ("8.25 %" as "8.25").
    MarinaSettings checked;
    for (auto it = values.begin(); it != values.end(); ++it)
        if (!checked.set(it.key(), it.value(), error))
            return false;
    Transaction tx(db);
    if (!tx.ok()) {
        if (error)
            *error = tx.error();
        return false;
    }
    // A unit that differs from the book's is refused. The book's unit is read inside the
    // transaction, and a missing row reads as the default unit. Giving the same unit again passes.
    if (values.contains(SettingKeys::SizeUnit)) {
        QVariant unit;
        if (!db.scalar(QStringLiteral("SELECT Value FROM marinasetting WHERE Name = ?"), {SettingKeys::SizeUnit}, &unit,
                       error))
            return false;
        MarinaSettings current;
        current.read(SettingKeys::SizeUnit, unit.toString());
        if (current.sizeUnit != checked.sizeUnit) {
            if (error)
                *error = tr("The unit of sizes changes only together with every size stored in the book.");
            return false;
        }
    }
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Each key given is added when it is missing and replaced when it is present, which leaves
        // the book's other keys as they are.
        if (!db.exec(QStringLiteral("INSERT INTO marinasetting (Name, Value) VALUES (?, ?)"
                                    " ON CONFLICT (Name) DO UPDATE SET Value = excluded.Value"),
                     {it.key(), nonNull(checked.text(it.key()))}, error))
            return false;
    }
    return tx.commit(error);
}

// Every key is written, so this is refused like any write when this object's unit differs from the
// book's.
bool MarinaSettings::save(Database& db, QString* error) const {
    QMap<QString, QString> values;
    for (const QString& key : keys())
        values.insert(key, text(key));
    return write(db, values, error);
}

// Starts from the defaults and overrides only the keys the desk's store holds; the keys missing
// there keep their defaults.
MarinaSettings MarinaSettings::fromDesk(const SettingsStore& settings) {
    MarinaSettings s = defaults();
    for (const QString& key : keys()) {
        const std::optional<QString> stored = settings.value(SettingKeys::ConfigApp, SettingKeys::ConfigSection, key);
        if (stored)
            s.read(key, *stored);
    }
    return s;
}

bool MarinaSettings::takeFromDesk(Database& db, const SettingsStore& settings, bool* taken, QString* error) {
    if (taken)
        *taken = false;
    if (db.isReadOnly())
        return true;
    const MarinaSettings desk = fromDesk(settings);
    Transaction tx(db);
    if (!tx.ok()) {
        if (error)
            *error = tx.error();
        return false;
    }
    QVariant held;
    if (!db.scalar(QStringLiteral("SELECT count(*) FROM marinasetting"), {}, &held, error))
        return false;
    // Counted inside the transaction: a table with any row at all keeps its rows, and taken stays
    // false.
    if (held.toLongLong() > 0)
        return true;
    // Another desk opening the same new book at this moment may be taking its own values over:
    // the first one's rows stand.
    for (const QString& key : keys()) {
        if (!db.exec(
                QStringLiteral("INSERT INTO marinasetting (Name, Value) VALUES (?, ?) ON CONFLICT (Name) DO NOTHING"),
                {key, nonNull(desk.text(key))}, error))
            return false;
    }
    if (!tx.commit(error))
        return false;
    if (taken)
        *taken = true;
    return true;
}

// Trailing zeros are trimmed, then a bare point. For example, "45.50" gives "45.5", and "100.00"
// stops at "100." before reaching its own zeros, giving "100".
QString MarinaSettings::plainAmount(qint64 cents) {
    QString text = Money::toText(cents);
    // Money::toText always gives two decimals; the stored form has none that are not needed.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Up to 15 significant digits, so 0.15 is stored as "0.15" and 1 as "1".
QString MarinaSettings::plainNumber(double value) {
    // The C form: a point and no grouping, which LeadingNumber reads back whatever the locale.
    return QLocale::c().toString(value, 'g', 15);
}
