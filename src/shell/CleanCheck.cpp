/*
 * Lets a local book skip its full checks when its file stamp matches the one stored at its last
 * clean check. stampOf reads the header and builds the stamp, unchanged compares it with the
 * stored setting, and remember stores it. open ties them together: server addresses and unchanged
 * files skip the stamp, and a changed file's stamp is kept only when its checked open succeeds
 * without warnings.
 */
#include "shell/CleanCheck.h"

#include "context/SettingKeys.h"
#include "context/SettingsStore.h"

#include <QFile>
#include <QFileInfo>

namespace CleanCheck {

QString stampOf(const QString& file) {
    const QFileInfo info(file);
    const QString path = info.canonicalFilePath();
    QFile in(file);
    // A missing file has no canonical path, so it gives an empty stamp, as does a file that cannot
    // be opened.
    if (path.isEmpty() || !in.open(QIODevice::ReadOnly))
        return {};
    // The header's file change counter: four bytes, big-endian, at offset 24.
    const QByteArray header = in.read(28);
    if (header.size() < 28)
        return {};
    const auto byte = [&](int i) { return quint32(quint8(header.at(i))); };
    // Bytes are combined most significant first; header bytes 00 00 01 02 give a counter of 258.
    const quint32 counter = byte(24) << 24 | byte(25) << 16 | byte(26) << 8 | byte(27);
    return QStringLiteral("%1|%2|%3|%4")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(counter)
        .arg(path);
}

bool unchanged(const SettingsStore& settings, const QString& file) {
    const QString stamp = stampOf(file);
    // An empty stamp never matches, so an unreadable file always counts as changed.
    return !stamp.isEmpty() && settings.config(SettingKeys::LastCleanCheck, QString()) == stamp;
}

void remember(SettingsStore& settings, const QString& stamp) {
    // Writing only when the stamp differs avoids rewriting the settings on every clean open.
    if (!stamp.isEmpty() && settings.config(SettingKeys::LastCleanCheck, QString()) != stamp)
        settings.setConfig(SettingKeys::LastCleanCheck, stamp);
}

std::unique_ptr<Database> open(SettingsStore& settings, const QString& location, QString* error) {
    if (Database::isServerAddress(location))
        return Database::open(location, error);
    if (unchanged(settings, location))
        return Database::open(location, error, nullptr, Database::Checks::Later);
    const QString stamp = stampOf(location);
    QStringList warnings;
    std::unique_ptr<Database> db = Database::open(location, error, &warnings);
    // Any warning, or a failed open, leaves the old stamp in place, so the next open checks again.
    if (db && warnings.isEmpty())
        remember(settings, stamp);
    return db;
}

} // namespace CleanCheck
