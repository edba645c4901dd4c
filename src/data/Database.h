#pragma once

#include "data/Query.h"
#include "data/StatementCache.h"
#include "data/Transaction.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class DatabaseEngine;
class Progress;

// The program's one connection to its reservation book: db.mdb (an SQLite file) for a single desk,
// or a PostgreSQL database shared by several desks. Every value reaches a statement as a bound
// parameter ("?"), never by joining text. What is particular to one engine stays in the data layer:
// this facade keeps what both share and hands the rest to its engine (SqliteEngine, ServerEngine).

class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    enum class Engine { SQLite, PostgreSQL };

    // Opens an existing Berthwise database: a file path, or a server's connection address
    // (postgresql://user@host/database). Never creates a file: a missing file, a file that is
    // no SQLite database, a damaged one (quick_check) or one without the program's tables and
    // columns fails with the reason, and nothing is written. A book of an older format version is
    // brought up to date (a file) or refused, naming the command that upgrades it (a server); a
    // newer one opens read-only (see SchemaUpgrade). What the operator must know about a book that
    // opened (it is read-only or newer, records that break the book's rules) comes back in
    // *warnings, one line each.
    // The checks that read the whole of a file (damaged pages, records that break the rules) cost
    // seconds on a large book: Checks::Later leaves them to the caller, who runs checkFile() on a
    // connection of its own once the window is up (or skips them for a file provably unchanged
    // since its last clean check). A server book is checked at open either way.
    enum class Checks { AtOpen, Later };
    static std::unique_ptr<Database> open(const QString& path, QString* error = nullptr,
                                          QStringList* warnings = nullptr, Checks checks = Checks::AtOpen);
    // The checks open() leaves out with Checks::Later, on any connection to the file (a worker's).
    // False when the pages are damaged (*damage names what was found) or the checks could not
    // run or were cancelled (*error). Records that break the rules are added to *breaches.
    static bool checkFile(Database& db, QStringList* breaches, QString* damage, QString* error,
                          const Progress* progress = nullptr);
    // The message of a damaged file, naming what the check found.
    static QString damagedMessage(const QString& found);
    // Whether a file would open as a book of this program, looked at without changing it: the
    // tables and columns open() asks for, in a format version this program can write (an older one
    // is brought up to date when it opens). A restore checks a copy with it before the copy
    // replaces anything. False with the reason in *error.
    static bool checkBookFile(const QString& path, QString* error = nullptr);
    // Makes a new database with the program's schema (the template db.mdb, tests, tools).
    // Fails when the file already exists; on a server, when the database already holds any of the
    // program's tables.
    static std::unique_ptr<Database> create(const QString& path, QString* error = nullptr);
    // Opens a book of any format version without bringing it up to date or refusing it, for the
    // administrator's upgrade (see SchemaUpgrade::bringUpToDate).
    static std::unique_ptr<Database> openForUpgrade(const QString& path, QString* error = nullptr);
    // A further connection to a book that is open already, for long work on a thread of its own
    // (exports, checks, backups, reports): made, used and closed on that thread, without open()'s
    // checks and tidying. Every write refuses where `readOnly`.
    static std::unique_ptr<Database> openAnother(const QString& path, bool readOnly, QString* error = nullptr);

    // Whether a location names a server database rather than a file.
    static bool isServerAddress(const QString& location);
    // Points a QPSQL connection at a postgresql:// address (host, port, user, database and the
    // client library's options). Refuses an address that carries a password.
    static bool setServerAddress(QSqlDatabase& db, const QString& address, QString* error = nullptr);
    // The location as it may be shown or logged: a password written into an address is left out.
    static QString displayName(const QString& location);

    QString path() const { return m_path; }
    Engine engine() const;
    bool isServer() const;
    // Whether the book's backups are made and restored where it is kept (a server) rather than as
    // the desk's copies of the file (see Backups).
    bool hasOwnBackups() const;
    // Whether other desks' changes arrive as notices (see ChangeFeed); a file sends none.
    bool hasChangeNotices() const;
    // Whether a file is a book holding every table of the program, looked at without writing
    // anything (the installation's template). False with the reason in *why.
    static bool fileHoldsTheTables(const QString& file, QString* why);
    // What the database says when a write would give a slip to two bookings at one moment.
    static QString doubleBookingMessage();
    // The file (or its folder) cannot be written: every write refuses with readOnlyMessage().
    bool isReadOnly() const { return m_readOnly; }
    static QString readOnlyMessage();
    // From now on every write refuses with `reason` (a damage found after the book opened).
    void stopWriting(const QString& reason);
    // How long a write waits for another copy of the program to finish its own before giving up.
    static constexpr int kBusyTimeoutMs = 5000;
    void setBusyTimeout(int milliseconds);
    // Whether the file is a database this program has open: no export or page may replace it.
    static bool isOpenDatabaseFile(const QString& path);
    QSqlDatabase connection() const;

    // A forward-only read of the statement's rows.
    Query query(const QString& sql, const QVariantList& values = {}) const;
    // Runs a statement that changes rows. On failure returns false with the engine's message.
    bool exec(const QString& sql, const QVariantList& values = {}, QString* error = nullptr);
    // The first column of the first row (count(*), max(...)) in *value, an invalid QVariant when
    // there is no row. False, with the engine's message, only when the statement failed.
    bool scalar(const QString& sql, const QVariantList& values, QVariant* value, QString* error = nullptr) const;
    // The same where a failure needs no telling apart from "no row" (fixtures, tools): invalid
    // for both.
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const;
    // The hot reads of the big views (long id lists, the calendar's cells) walk their rows here:
    // with SQLite the rows are stepped on a kept statement without Qt's per-row values, which is
    // most of the time otherwise. Each row is handed to the callback while it is current.
    bool forEachRow(const QString& sql, const QVariantList& values, const std::function<void(const RowView&)>& row,
                    QString* error = nullptr) const;
    // The first column of every row as ids, in order.
    bool readIds(const QString& sql, const QVariantList& values, QList<qint64>* ids, QString* error = nullptr) const;
    // Adds a row to a table and gives the id the engine assigned to it.
    bool insert(const QString& table, const ColumnValues& columns, qint64* newId = nullptr, QString* error = nullptr);

    // Transactions; see Transaction for the guard used by commands.
    bool begin(QString* error = nullptr);
    bool commit(QString* error = nullptr);
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

    // Planner statistics after bulk loads.
    void analyze();

    // A server connection that has gone (the server stopped or restarted, or ended it): whatever
    // fails meanwhile says connectionLostMessage(), at once, without waiting on the network.
    // Outside a transaction the connection is made again when it is next used, with growing waits
    // between the tries (1 s, 2 s, 4 s ... up to kLongestReconnectWaitMs). A read that found the
    // connection gone runs again at once on a new one, and so does the start of a transaction;
    // a transaction under way is never carried over: the server undid what it had written, and
    // the rest of it refuses. A write is never run twice.
    static QString connectionLostMessage();
    static constexpr int kLongestReconnectWaitMs = 30000;
    bool connectionLost() const { return m_lost; }
    // Tries to connect again now, outside a transaction; true when the connection is up.
    bool reconnect(QString* error = nullptr);
    // Milliseconds until the next try of a lost connection is due (0 when it is due now).
    int reconnectDueInMs() const;
    // Told (true) when a lost connection made a read or write fail, once until it is back, and
    // (false) whenever a new connection has been made.
    void setConnectionListener(std::function<void(bool lost)> listener);

    // Asks the server to pass on the notices sent on a channel; the connection's driver then
    // reports them (QSqlDriver::notification). False on a file, which has no notices, and when the
    // server refused.
    bool listen(const QString& channel);
    void unlisten(const QString& channel);

    // SQL fragments for what the engines spell differently. The bound values stay the caller's.
    // A condition: the column contains the bound text, letter case folded in every alphabet.
    QString containsText(const QString& column) const;
    // Conditions as the bits of one integer column (1 << bit where the condition holds, 0 where it
    // does not or is unknown); both engines read it the same way.
    static QString flags(const QList<QPair<QString, int>>& bits);
    // Days between two stored date-times, as a number with a fraction (NULL for unreadable ones).
    QString daysBetween(const QString& fromColumn, const QString& toColumn) const;

private:
    Database(QString path, bool server);
    // A connection of the engine the location names (a new file when `create`).
    static std::unique_ptr<Database> connect(const QString& path, bool create, QString* error);
    bool checkTables(QString* error);
    bool refuseWrite(QString* error);
    bool admitVersion(QStringList* notes, QString* error);
    Query runQuery(const QString& sql, const QVariantList& values) const;
    // After a failure: whether it was the connection going. Then the connection is let go, *error
    // says so and a transaction under way can only be rolled back.
    bool lostConnection(QString* error) const;
    // False with the message while the connection is lost and no new one could be made now.
    bool usable(QString* error) const;
    bool tryReconnect(QString* error) const;
    bool startTransaction(QString* error);
    void tellLost() const;

    QString m_name;
    QString m_path;
    std::unique_ptr<DatabaseEngine> m_engine;
    int m_depth = 0;
    mutable bool m_failed = false; // a failed read can end the transaction's work too
    bool m_readOnly = false;
    // Why writes are refused when it is not the file's permissions (a newer book).
    QString m_readOnlyReason;

    // Reads the views repeat on every refresh keep their prepared statement: preparing costs more
    // than running them.
    mutable StatementCache<Query::KeptStatement> m_kept;

    mutable bool m_lost = false;
    mutable bool m_lostTold = false;
    mutable int m_reconnectWaitMs = 0;
    mutable QDeadlineTimer m_nextTry;
    std::function<void(bool)> m_connectionListener;
};
