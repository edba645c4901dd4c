#include "data/Backups.h"

#include "data/UnicodeText.h"

#include "data/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>

#include <sqlite3.h>

#include <algorithm>

namespace {
const QRegularExpression kDaily(QStringLiteral("^db-(\\d{4}-\\d{2}-\\d{2})\\.mdb$"));
const QRegularExpression kMonthly(QStringLiteral("^db-(\\d{4}-\\d{2})\\.mdb$"));
const QRegularExpression kBeforeRestore(QStringLiteral("^before-restore-(\\d{4}-\\d{2}-\\d{2}-\\d{6})\\.mdb$"));

sqlite3* handleOf(Database& db, QString* error) {
    const QVariant handle = db.connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        if (error)
            *error = QStringLiteral("The database connection is not an SQLite connection.");
        return nullptr;
    }
    return *static_cast<sqlite3* const*>(handle.constData());
}

// A second connection of our own to a file, closed when it goes.
struct RawFile {
    sqlite3* db = nullptr;
    QString error;
    RawFile(const QString& path, int flags) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
            error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
            sqlite3_close(db);
            db = nullptr;
        } else {
            sqlite3_busy_timeout(db, 5000);
            // The name indexes are ordered by the program's collation: a check or a copy that
            // reads them needs it as much as the program's own connection.
            UnicodeText::install(db);
        }
    }
    ~RawFile() { sqlite3_close(db); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;
};

// Every page from one connection to the other in one step, waiting out other writers' locks.
bool copyPages(sqlite3* from, sqlite3* to, QString* error) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(to));
        return false;
    }
    int rc = SQLITE_OK;
    for (int tries = 0; tries < 50; ++tries) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        sqlite3_sleep(100);
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errstr(rc));
        return false;
    }
    return true;
}

bool counts(const QString& path, qint64* bookings, qint64* customers, QString* error) {
    RawFile file(path, SQLITE_OPEN_READONLY);
    if (!file.db) {
        *error = file.error;
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(file.db, "SELECT (SELECT count(*) FROM booking), (SELECT count(*) FROM customer)", -1, &stmt,
                           nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(file.db));
        return false;
    }
    const bool ok = sqlite3_step(stmt) == SQLITE_ROW;
    if (ok) {
        *bookings = sqlite3_column_int64(stmt, 0);
        *customers = sqlite3_column_int64(stmt, 1);
    } else {
        *error = QString::fromUtf8(sqlite3_errmsg(file.db));
    }
    sqlite3_finalize(stmt);
    return ok;
}

QStringList matching(const QString& folder, const QRegularExpression& pattern) {
    QStringList names;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name))
        if (pattern.match(name).hasMatch())
            names << name;
    return names; // oldest first: the dates in the names sort as text
}
} // namespace

QString Backups::folderFor(const QString& databasePath) {
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("backups"));
}

bool Backups::check(const QString& path, QString* error) {
    RawFile file(path, SQLITE_OPEN_READONLY);
    if (!file.db) {
        if (error)
            *error = file.error;
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(file.db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(file.db));
        return false;
    }
    const int rc = sqlite3_step(stmt);
    const QString first = rc == SQLITE_ROW
                              ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
                              : QString::fromUtf8(sqlite3_errmsg(file.db));
    sqlite3_finalize(stmt);
    if (rc == SQLITE_ROW && first == QLatin1String("ok"))
        return true;
    if (error)
        *error = first;
    return false;
}

bool Backups::copyTo(Database& db, const QString& target, QString* error) {
    sqlite3* live = handleOf(db, error);
    if (!live)
        return false;
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        if (error)
            *error = QStringLiteral("The folder %1 could not be made.")
                         .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()));
        return false;
    }
    // Written under a temporary name and renamed once checked: a copy cut short by a full disk
    // or a crash never passes for a backup.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    bool ok = false;
    {
        RawFile out(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!out.db) {
            if (error)
                *error = out.error;
        } else {
            ok = copyPages(live, out.db, error);
        }
    }
    if (ok)
        ok = check(part, error);
    if (ok) {
        QFile::remove(target);
        ok = QFile::rename(part, target);
        if (!ok && error)
            *error = QStringLiteral("The copy could not be renamed to %1.").arg(QDir::toNativeSeparators(target));
    }
    if (!ok)
        QFile::remove(part);
    return ok;
}

bool Backups::makeDaily(Database& db, const QDate& today, QString* made, QString* error) {
    if (made)
        made->clear();
    const QString folder = folderFor(db.path());
    const QString daily = QDir(folder).filePath(QStringLiteral("db-%1.mdb").arg(today.toString(Qt::ISODate)));
    if (QFile::exists(daily))
        return true;
    if (!copyTo(db, daily, error))
        return false;
    if (made)
        *made = daily;
    // The month's first copy is also its monthly one.
    const QString monthly =
        QDir(folder).filePath(QStringLiteral("db-%1.mdb").arg(today.toString(QStringLiteral("yyyy-MM"))));
    if (!QFile::exists(monthly) && !QFile::copy(daily, monthly)) {
        if (error)
            *error = QStringLiteral("The monthly copy %1 could not be written.").arg(QDir::toNativeSeparators(monthly));
        QFile::remove(monthly);
        return false;
    }
    prune(folder);
    return true;
}

void Backups::prune(const QString& folder) {
    const QDir dir(folder);
    for (const auto& [pattern, keep] : {std::pair{&kDaily, KeepDaily}, std::pair{&kMonthly, KeepMonthly}}) {
        const QStringList names = matching(folder, *pattern);
        for (qsizetype i = 0; i + keep < names.size(); ++i)
            QFile::remove(dir.filePath(names.at(i)));
    }
}

QList<Backups::Entry> Backups::list(const QString& folder) {
    QList<Entry> entries;
    const QDir dir(folder);
    const auto add = [&](const QRegularExpression& pattern, Kind kind, const QString& format) {
        for (const QString& name : matching(folder, pattern)) {
            Entry e;
            e.path = dir.filePath(name);
            e.kind = kind;
            const QString stamp = pattern.match(name).captured(1);
            e.taken = kind == Kind::BeforeRestore ? QDateTime::fromString(stamp, format)
                                                  : QDateTime(QDate::fromString(stamp, format), QTime(0, 0));
            if (!counts(e.path, &e.bookings, &e.customers, &e.error))
                e.bookings = e.customers = -1;
            entries << e;
        }
    };
    add(kDaily, Kind::Daily, QStringLiteral("yyyy-MM-dd"));
    add(kMonthly, Kind::Monthly, QStringLiteral("yyyy-MM"));
    add(kBeforeRestore, Kind::BeforeRestore, QStringLiteral("yyyy-MM-dd-HHmmss"));
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.taken != b.taken)
            return a.taken > b.taken;
        return int(a.kind) < int(b.kind);
    });
    return entries;
}

bool Backups::restore(Database& db, const QString& backupPath, const QDateTime& now, QString* kept, QString* error) {
    if (kept)
        kept->clear();
    QString problem;
    if (!check(backupPath, &problem)) {
        if (error)
            *error = QStringLiteral("The backup %1 is damaged: %2").arg(QDir::toNativeSeparators(backupPath), problem);
        return false;
    }
    sqlite3* live = handleOf(db, error);
    if (!live)
        return false;
    const QString before =
        QDir(folderFor(db.path()))
            .filePath(QStringLiteral("before-restore-%1.mdb").arg(now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"))));
    if (!copyTo(db, before, error))
        return false;
    if (kept)
        *kept = before;
    RawFile source(backupPath, SQLITE_OPEN_READONLY);
    if (!source.db) {
        if (error)
            *error = source.error;
        return false;
    }
    return copyPages(source.db, live, error);
}
