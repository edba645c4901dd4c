#pragma once

#include "data/Query.h"
#include "data/StatementCache.h"
#include "data/Transaction.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// The program's one connection to db.mdb (an SQLite file). Every value reaches a statement as a
// bound parameter ("?"), never by joining text. What is particular to SQLite stays in here.
struct sqlite3;

class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing Berthwise database. Never creates a file: a missing file, a file that is
    // no SQLite database, a damaged one (quick_check) or one without the program's tables and
    // columns fails with the reason, and nothing is written. What the operator must know about a
    // file that opened (it is read-only, records that break the booking rules) comes back in
    // *warnings, one line each.
    static std::unique_ptr<Database> open(const QString& path, QString* error = nullptr,
                                          QStringList* warnings = nullptr);
    // Makes a new database with the program's schema (the template db.mdb, tests, tools).
    // Fails when the file already exists.
    static std::unique_ptr<Database> create(const QString& path, QString* error = nullptr);

    QString path() const { return m_path; }
    // The file (or its folder) cannot be written: every write refuses with readOnlyMessage().
    bool isReadOnly() const { return m_readOnly; }
    static QString readOnlyMessage();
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

private:
    Database(QString connectionName, QString path);
    static std::unique_ptr<Database> connect(const QString& path, bool create, QString* error);
    void tune();
    // The connection's sqlite3 handle (null for another driver).
    sqlite3* handle() const;
    bool refuseWrite(QString* error);

    QString m_name;
    QString m_path;
    int m_depth = 0;
    bool m_failed = false;
    bool m_readOnly = false;

    // Reads the views repeat on every refresh keep their prepared statement: preparing costs more
    // than running them. The raw statements of forEachRow are kept the same way (finalized before
    // the connection closes).
    mutable StatementCache<Query::KeptStatement> m_kept;
    struct RawStatement;
    mutable StatementCache<RawStatement> m_raw;
};
