#include "data/Backups.h"

#include "data/UnicodeText.h"

#include "data/Database.h"
#include "platform/Progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <algorithm>

namespace {
const QRegularExpression kDaily(QStringLiteral("^db-(\\d{4}-\\d{2}-\\d{2})\\.mdb$"));
const QRegularExpression kMonthly(QStringLiteral("^db-(\\d{4}-\\d{2})\\.mdb$"));
const QRegularExpression kBeforeRestore(QStringLiteral("^before-restore-(\\d{4}-\\d{2}-\\d{2}-\\d{6})\\.mdb$"));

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

// Every page from one connection to the other, `pagesPerStep` at a time (-1: all in one step).
// Between steps the source is not locked: a writer at the desk waits at most one step, and when it
// writes the engine starts the copy again from the first page, so the copy is always of one
// moment of the book. Other writers' locks are waited out.
bool copyPages(sqlite3* from, sqlite3* to, int pagesPerStep, Progress* progress, QString* error) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(to));
        return false;
    }
    int rc = SQLITE_OK;
    int busyTries = 0;
    while (true) {
        if (Progress::stopping(progress)) {
            sqlite3_backup_finish(backup);
            if (error)
                *error = Progress::cancelledMessage();
            return false;
        }
        rc = sqlite3_backup_step(backup, pagesPerStep);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            // About as long as a write of the program waits for another copy of it.
            if (++busyTries > 250)
                break;
            sqlite3_sleep(20);
            continue;
        }
        busyTries = 0;
        if (progress) {
            const int total = sqlite3_backup_pagecount(backup);
            progress->setTotal(total);
            progress->setDone(total - sqlite3_backup_remaining(backup));
        }
        if (rc != SQLITE_OK)
            break;
        // A breath between steps, so that the desk's own statements get the file in between.
        sqlite3_sleep(1);
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errstr(rc));
        return false;
    }
    return true;
}

// Long statements (the checks) look at the Progress now and then and stop when it was cancelled.
int interruptWhenCancelled(void* progress) {
    return static_cast<Progress*>(progress)->cancelled() ? 1 : 0;
}

// The monthly copy is the same checked file under a second name (a hard link: no second copy of
// the bytes), or a copy where the file system has no links. Either name can go without the other.
bool linkOrCopy(const QString& from, const QString& to) {
#ifdef Q_OS_UNIX
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
#endif
    return QFile::copy(from, to);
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

bool Backups::check(const QString& path, QString* error, Progress* progress) {
    RawFile file(path, SQLITE_OPEN_READONLY);
    if (!file.db) {
        if (error)
            *error = file.error;
        return false;
    }
    if (progress)
        sqlite3_progress_handler(file.db, 10000, interruptWhenCancelled, progress);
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
        *error = Progress::stopping(progress) ? Progress::cancelledMessage() : first;
    return false;
}

bool Backups::copyFile(const QString& source, const QString& target, Progress* progress, QString* error,
                       int pagesPerStep) {
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        if (error)
            *error = QStringLiteral("The folder %1 could not be made.")
                         .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()));
        return false;
    }
    // Written under a temporary name and renamed once checked: a copy cut short by a full disk,
    // a crash or the program closing never passes for a backup.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    bool ok = false;
    {
        RawFile from(source, SQLITE_OPEN_READONLY);
        RawFile out(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!from.db || !out.db) {
            if (error)
                *error = from.db ? out.error : from.error;
        } else {
            if (progress)
                progress->setStage(QCoreApplication::translate("Backups", "Copying the database..."));
            ok = copyPages(from.db, out.db, pagesPerStep, progress, error);
        }
    }
    if (ok) {
        if (progress) {
            progress->setStage(QCoreApplication::translate("Backups", "Checking the copy..."));
            progress->setTotal(0);
        }
        ok = check(part, error, progress);
    }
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

QString Backups::dailyPath(const QString& databasePath, const QDate& today) {
    return QDir(folderFor(databasePath)).filePath(QStringLiteral("db-%1.mdb").arg(today.toString(Qt::ISODate)));
}

bool Backups::makeDaily(const QString& databasePath, const QDate& today, QString* made, QString* error,
                        Progress* progress, int pagesPerStep) {
    if (made)
        made->clear();
    const QString folder = folderFor(databasePath);
    const QString daily = dailyPath(databasePath, today);
    if (QFile::exists(daily))
        return true;
    if (!copyFile(databasePath, daily, progress, error, pagesPerStep))
        return false;
    if (made)
        *made = daily;
    // The month's first copy is also its monthly one.
    const QString monthly =
        QDir(folder).filePath(QStringLiteral("db-%1.mdb").arg(today.toString(QStringLiteral("yyyy-MM"))));
    if (!QFile::exists(monthly) && !linkOrCopy(daily, monthly)) {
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

bool Backups::checkAndKeep(const QString& databasePath, const QString& backupPath, const QDateTime& now, QString* kept,
                           Progress* progress, QString* error) {
    if (kept)
        kept->clear();
    QString problem;
    if (progress)
        progress->setStage(QCoreApplication::translate("Backups", "Checking the backup..."));
    if (!check(backupPath, &problem, progress)) {
        if (error)
            *error =
                Progress::stopping(progress)
                    ? problem
                    : QStringLiteral("The backup %1 is damaged: %2").arg(QDir::toNativeSeparators(backupPath), problem);
        return false;
    }
    const QString before =
        QDir(folderFor(databasePath))
            .filePath(QStringLiteral("before-restore-%1.mdb").arg(now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"))));
    if (!copyFile(databasePath, before, progress, error))
        return false;
    if (kept)
        *kept = before;
    return true;
}

bool Backups::writeInto(const QString& databasePath, const QString& backupPath, Progress* progress, QString* error) {
    if (progress) {
        progress->setStage(QCoreApplication::translate("Backups", "Restoring the backup..."));
        progress->setTotal(0);
    }
    RawFile source(backupPath, SQLITE_OPEN_READONLY);
    RawFile book(databasePath, SQLITE_OPEN_READWRITE);
    if (!source.db || !book.db) {
        if (error)
            *error = source.db ? book.error : source.error;
        return false;
    }
    // One step under the engine's locks: another copy of the program on the same file sees
    // either the old or the restored book, never a mixture. Not cancellable once begun.
    return copyPages(source.db, book.db, -1, nullptr, error);
}

bool Backups::restore(Database& db, const QString& backupPath, const QDateTime& now, QString* kept, QString* error) {
    return checkAndKeep(db.path(), backupPath, now, kept, nullptr, error) &&
           writeInto(db.path(), backupPath, nullptr, error);
}
