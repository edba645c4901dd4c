#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class Database;
class Progress;

// The automatic copies of db.mdb in the folder "backups" beside it. A copy is taken with the
// engine's online backup on a connection of its own, a few thousand pages a step, so it is whole
// even while the program (or a second copy of it) writes, and those writes wait at most one step;
// it is checked before it counts. The copying calls open their own connections on the calling
// thread and may run on a thread of their own; a Progress given to them shows how far they are
// and stops them when cancelled (leaving nothing half-written behind). Kept: the daily copies of the last 14 days that
// had one, the first copy of each of the last 12 months and the last 5 before-restore copies.
// Copies into a folder are made one at a time under its lock (backups.lock), so two copies of
// the program never write the same temporary file; temporary files left by a copy that was killed
// go at the next pruning. The folder and every copy are readable by their owner only.
//
// Names: db-yyyy-MM-dd.mdb (daily), db-yyyy-MM.mdb (monthly), before-restore-yyyy-MM-dd-HHmmss.mdb
// (the file as it was before a restore), before-restore-yyyy-MM-dd-HHmmss-damaged.mdb (a damaged
// file as it was, byte for byte).
class Backups {
public:
    static constexpr int KeepDaily = 14;
    static constexpr int KeepMonthly = 12;
    // Each is a whole book; a few restores back are enough to undo a restore of the wrong copy.
    static constexpr int KeepBeforeRestore = 5;
    // Pages copied in one step of a backup (8 MB of 4 kB pages: a few milliseconds).
    static constexpr int kPagesPerStep = 2048;

    enum class Kind { Daily, Monthly, BeforeRestore };
    struct Entry {
        QString path;
        Kind kind = Kind::Daily;
        QDateTime taken; // from the name: the day (midnight) or the moment of a before-restore copy
        // Counted from the copy; -1 when it could not be read (then `error` says why).
        qint64 bookings = -1;
        qint64 customers = -1;
        QString error;
    };

    // <folder of the database file>/backups
    static QString folderFor(const QString& databasePath);

    // Today's copy, unless the folder already holds one for today: false with the reason when it
    // could not be written or failed its check (nothing half-written is left behind). *made is
    // the new file, empty when today's copy already existed (made by this program or by a second
    // copy of it meanwhile). The month's copy is made with it, or again at the next attempt when
    // it failed. Old copies are pruned afterwards.
    static bool makeDaily(const QString& databasePath, const QDate& today, QString* made = nullptr,
                          QString* error = nullptr, Progress* progress = nullptr, int pagesPerStep = kPagesPerStep);
    // Where today's copy of the database goes, and the month's.
    static QString dailyPath(const QString& databasePath, const QDate& today);
    static QString monthlyPath(const QString& databasePath, const QDate& day);
    // Whether today's copy and the month's are both there: nothing for makeDaily() to do.
    static bool dailyDone(const QString& databasePath, const QDate& today);

    // Copies the database file into `target` (replaced only once the copy passed its check), on
    // connections of its own.
    static bool copyFile(const QString& source, const QString& target, Progress* progress = nullptr,
                         QString* error = nullptr, int pagesPerStep = kPagesPerStep);
    // "ok" from integrity_check, or false with the first problem it reports.
    static bool check(const QString& path, QString* error = nullptr, Progress* progress = nullptr);
    // Whether the engine finds the file's pages damaged (*found says what). False for a sound
    // file and for one that could not be looked at (missing, busy): those are no damage.
    static bool isDamaged(const QString& path, QString* found = nullptr);

    // The copies in the folder, newest first, with their counts of bookings and customers.
    static QList<Entry> list(const QString& folder);

    // Replaces the content of the open database with the backup's: the backup is checked first
    // (its pages, and that it is a book of this program) and the database as it was is kept as a
    // before-restore copy (*kept); a damaged database is kept byte for byte as it is. The engine's backup
    // writes the pages under its own locks, so another copy of the program on the same file sees
    // either the old or the restored data. The caller reopens its connection afterwards.
    static bool restore(Database& db, const QString& backupPath, const QDateTime& now, QString* kept = nullptr,
                        QString* error = nullptr);
    // The restore in its two halves. The first checks the backup and keeps the database as it is
    // as a before-restore copy (*kept); it may be cancelled, as it changes nothing. The second
    // writes the backup into the database and cannot be; nothing else may have the book open
    // for writing meanwhile.
    static bool checkAndKeep(const QString& databasePath, const QString& backupPath, const QDateTime& now,
                             QString* kept, Progress* progress, QString* error);
    static bool writeInto(const QString& databasePath, const QString& backupPath, Progress* progress, QString* error);

    // Removes the copies beyond those kept and temporary files left behind. The caller holds the
    // folder's lock (makeDaily prunes).
    static void prune(const QString& folder);
};
