#include "data/Backups.h"

#include "data/UnicodeText.h"

#include "data/Database.h"
#include "platform/PrivateFiles.h"
#include "platform/Progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <algorithm>

namespace {
const QRegularExpression kDaily(QStringLiteral("^db-(\\d{4}-\\d{2}-\\d{2})\\.mdb$"));
const QRegularExpression kMonthly(QStringLiteral("^db-(\\d{4}-\\d{2})\\.mdb$"));
const QRegularExpression
    kBeforeRestore(QStringLiteral("^before-restore-(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-damaged)?\\.mdb$"));

// Every copy into a folder is made under its lock: two copies of the program starting on the same
// day would otherwise write the same temporary file at once, and neither would end with a backup.
// The holder is the only writer of temporary files there, so it may remove any it finds (left by a
// copy that was killed). A lock whose holder has died is taken over at once; a living holder is
// never timed out, however long its copy of a large book takes.
class FolderLock {
public:
    explicit FolderLock(const QString& folder) : m_lock(QDir(folder).filePath(QStringLiteral("backups.lock"))) {
        m_lock.setStaleLockTime(0);
    }
    bool take(Progress* progress, QString* error) {
        while (!m_lock.tryLock(100)) {
            if (m_lock.error() != QLockFile::LockFailedError) {
                if (error)
                    *error = QCoreApplication::translate("Backups", "The backups folder could not be locked.");
                return false;
            }
            if (Progress::stopping(progress)) {
                if (error)
                    *error = Progress::cancelledMessage();
                return false;
            }
        }
        return true;
    }

private:
    QLockFile m_lock;
};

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

namespace {
// The copy itself; the caller holds the folder's lock.
bool copyLocked(const QString& source, const QString& target, Progress* progress, QString* error, int pagesPerStep) {
    // Written under a temporary name and renamed once checked: a copy cut short by a full disk,
    // a crash or the program closing never passes for a backup. The name is made owner-only
    // before the engine writes a page into it.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    QFile::remove(part + QStringLiteral("-journal"));
    if (!PrivateFiles::createEmpty(part, error))
        return false;
    bool ok = false;
    {
        RawFile from(source, SQLITE_OPEN_READONLY);
        RawFile out(part, SQLITE_OPEN_READWRITE);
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
        ok = Backups::check(part, error, progress);
    }
    if (ok) {
        QFile::remove(target);
        ok = QFile::rename(part, target);
        if (!ok && error)
            *error = QCoreApplication::translate("Backups", "The copy could not be renamed to %1.")
                         .arg(QDir::toNativeSeparators(target));
    }
    if (!ok)
        QFile::remove(part);
    return ok;
}

// The bytes of a file as they are, for a book too damaged for the engine to copy. Only a file
// that takes no more writes is copied so (a damaged book refuses them).
bool rawCopy(const QString& source, const QString& target, QString* error) {
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    QFile from(source);
    if (!from.copy(part)) {
        if (error)
            *error = from.errorString();
        QFile::remove(part);
        return false;
    }
    PrivateFiles::restrict(part);
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        if (error)
            *error = QCoreApplication::translate("Backups", "The copy could not be renamed to %1.")
                         .arg(QDir::toNativeSeparators(target));
        QFile::remove(part);
        return false;
    }
    return true;
}
} // namespace

bool Backups::copyFile(const QString& source, const QString& target, Progress* progress, QString* error,
                       int pagesPerStep) {
    const QString folder = QFileInfo(target).absolutePath();
    if (!PrivateFiles::makeFolder(folder, error))
        return false;
    FolderLock lock(folder);
    return lock.take(progress, error) && copyLocked(source, target, progress, error, pagesPerStep);
}

bool Backups::isDamaged(const QString& path, QString* found) {
    RawFile file(path, SQLITE_OPEN_READONLY);
    if (!file.db)
        return false; // missing or unreadable: not a question of its pages
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(file.db, "PRAGMA quick_check(5)", -1, &stmt, nullptr);
    QStringList problems;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            problems << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    const int code = sqlite3_errcode(file.db) & 0xff;
    const QString message = QString::fromUtf8(sqlite3_errmsg(file.db));
    sqlite3_finalize(stmt);
    // A busy file or a failed read says nothing of the pages; only the engine's own finding does.
    // A file without a database header is no damaged book but another file (or one past repair by
    // writing pages into it).
    const bool damaged = code == SQLITE_CORRUPT || (rc == SQLITE_DONE && problems != QStringList{"ok"});
    if (damaged && found)
        *found = rc == SQLITE_DONE ? problems.join(QStringLiteral("; ")) : message;
    return damaged;
}

QString Backups::dailyPath(const QString& databasePath, const QDate& today) {
    return QDir(folderFor(databasePath)).filePath(QStringLiteral("db-%1.mdb").arg(today.toString(Qt::ISODate)));
}

bool Backups::dailyDone(const QString& databasePath, const QDate& today) {
    return QFile::exists(dailyPath(databasePath, today)) && QFile::exists(monthlyPath(databasePath, today));
}

QString Backups::monthlyPath(const QString& databasePath, const QDate& day) {
    return QDir(folderFor(databasePath))
        .filePath(QStringLiteral("db-%1.mdb").arg(day.toString(QStringLiteral("yyyy-MM"))));
}

bool Backups::makeDaily(const QString& databasePath, const QDate& today, QString* made, QString* error,
                        Progress* progress, int pagesPerStep) {
    if (made)
        made->clear();
    if (dailyDone(databasePath, today))
        return true;
    const QString folder = folderFor(databasePath);
    if (!PrivateFiles::makeFolder(folder, error))
        return false;
    // A second copy of the program starting now waits here, then finds today's copy made.
    FolderLock lock(folder);
    if (!lock.take(progress, error))
        return false;
    const QString daily = dailyPath(databasePath, today);
    if (!QFile::exists(daily)) {
        if (!copyLocked(databasePath, daily, progress, error, pagesPerStep))
            return false;
        if (made)
            *made = daily;
    }
    // The month's first copy is also its monthly one; one that failed is tried again at the next
    // attempt of the day.
    const QString monthly = monthlyPath(databasePath, today);
    if (!QFile::exists(monthly)) {
        if (!linkOrCopy(daily, monthly)) {
            if (error)
                *error = QCoreApplication::translate("Backups", "The monthly copy %1 could not be written.")
                             .arg(QDir::toNativeSeparators(monthly));
            QFile::remove(monthly);
            return false;
        }
        PrivateFiles::restrict(monthly);
    }
    prune(folder);
    return true;
}

void Backups::prune(const QString& folder) {
    const QDir dir(folder);
    for (const auto& [pattern, keep] : {std::pair{&kDaily, KeepDaily}, std::pair{&kMonthly, KeepMonthly},
                                        std::pair{&kBeforeRestore, KeepBeforeRestore}}) {
        const QStringList names = matching(folder, *pattern);
        for (qsizetype i = 0; i + keep < names.size(); ++i)
            QFile::remove(dir.filePath(names.at(i)));
    }
    // Left by copies that were killed or lost their power half-way: no copy runs but the lock
    // holder's, and it is between copies now.
    for (const QString& name :
         dir.entryList({QStringLiteral("*.part"), QStringLiteral("*.part-journal")}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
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
            *error = Progress::stopping(progress)
                         ? problem
                         : QCoreApplication::translate("Backups", "The backup %1 is damaged: %2")
                               .arg(QDir::toNativeSeparators(backupPath), problem);
        return false;
    }
    // Sound pages are not yet a book: a file of another program (or of another marina program's
    // tables) would replace every booking and leave a book the next start refuses.
    if (!Database::checkBookFile(backupPath, &problem)) {
        if (error)
            *error = QCoreApplication::translate("Backups",
                                                 "The file %1 is not a backup of this program's reservation book: %2")
                         .arg(QDir::toNativeSeparators(backupPath), problem);
        return false;
    }
    const QString folder = folderFor(databasePath);
    if (!PrivateFiles::makeFolder(folder, error))
        return false;
    FolderLock lock(folder);
    if (!lock.take(progress, error))
        return false;
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString before = QDir(folder).filePath(QStringLiteral("before-restore-%1.mdb").arg(stamp));
    QString copyError;
    if (!copyLocked(databasePath, before, progress, &copyError, kPagesPerStep)) {
        // A damaged book is what a restore is most often for: it cannot pass the checked copy, so
        // it is kept byte for byte under a name that says what it is, and the restore goes on.
        if (Progress::stopping(progress) || !isDamaged(databasePath)) {
            if (error)
                *error = copyError;
            return false;
        }
        before = QDir(folder).filePath(QStringLiteral("before-restore-%1-damaged.mdb").arg(stamp));
        if (!rawCopy(databasePath, before, error))
            return false;
    }
    // Not pruned here: the copy being restored may be the oldest before-restore copy. The next
    // daily backup prunes.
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
