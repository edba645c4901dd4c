/*
 * Reads and writes the web booking settings in the settings table through the Database query and
 * exec wrappers, and reports failures through the optional error text.
 */
#include "web/WebBookingSettingsStore.h"

#include "data/Database.h"

#include <limits>

namespace WebBookingSettingsStore {

namespace {
// A null or non-numeric value, or one outside int's range, reads as NoProvider rather than being
// truncated.
int providerIndexOf(const QVariant& value) {
    if (value.isNull())
        return WebBookingSettings::NoProvider;
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return WebBookingSettings::NoProvider;
    return int(n);
}

// A null QString would be bound as NULL; the row keeps empty text instead.
QString textValue(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}
} // namespace

ReadResult read(Database& db, WebBookingSettings* settings, QString* error) {
    Query q = db.query(
        QStringLiteral("SELECT webbookingemail, webbookingproviderindex, webbookingprovidercustom FROM settings"));
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return ReadResult::Failed;
    }
    // A failed next is ambiguous: a query that is still ok means there is no row, and otherwise
    // the read itself failed.
    if (!q.next()) {
        if (q.ok())
            return ReadResult::NoRow;
        if (error)
            *error = q.error();
        return ReadResult::Failed;
    }
    settings->email = q.text(QStringLiteral("webbookingemail"));
    settings->providerIndex = providerIndexOf(q.value(QStringLiteral("webbookingproviderindex")));
    settings->customAddress = q.text(QStringLiteral("webbookingprovidercustom"));
    return ReadResult::Read;
}

bool store(Database& db, const WebBookingSettings& settings, QString* error) {
    // The three updates run inside one transaction and commit together. No UPDATE has a WHERE
    // clause, so each one sets every row of settings.
    Transaction transaction(db);
    if (!transaction.ok()) {
        if (error)
            *error = transaction.error();
        return false;
    }
    if (!db.exec(QStringLiteral("UPDATE settings SET webbookingemail = ?"), {textValue(settings.email)}, error))
        return false;
    if (!db.exec(QStringLiteral("UPDATE settings SET webbookingproviderindex = ?"), {settings.providerIndex}, error))
        return false;
    if (!db.exec(QStringLiteral("UPDATE settings SET webbookingprovidercustom = ?"),
                 {textValue(settings.customAddress)}, error))
        return false;
    return transaction.commit(error);
}

} // namespace WebBookingSettingsStore
