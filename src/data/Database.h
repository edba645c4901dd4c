#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// A read cursor over the rows of one statement. Columns are read by name without regard to
// case, or by position; a missing or NULL value reads as an invalid/null QVariant.
class Query {
public:
    // A kept statement of the connection, lent to one query at a time: it is reset and handed
    // back when the query goes.
    struct KeptStatement {
        QSqlQuery query;
        bool inUse = false;
    };

    Query(QSqlQuery query, bool ok, QString error);
    Query(std::shared_ptr<KeptStatement> kept, bool ok, QString error);
    ~Query();
    Query(Query&& other) noexcept = default;
    Query& operator=(Query&& other) noexcept = default;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    bool next() { return m_ok && q().next(); }
    QVariant value(int column) const { return q().value(column); }
    QVariant value(const QString& column) const;
    QString text(const QString& column) const; // NULL reads as empty text
    qint64 id(const QString& column) const;    // NULL reads as 0

private:
    QSqlQuery& q() { return m_kept ? m_kept->query : m_query; }
    const QSqlQuery& q() const { return m_kept ? m_kept->query : m_query; }

    QSqlQuery m_query;
    std::shared_ptr<KeptStatement> m_kept;
    bool m_ok;
    QString m_error;
    mutable QSqlRecord m_record; // column names, read once
    mutable bool m_haveRecord = false;
};

using ColumnValues = QList<QPair<QString, QVariant>>;

// The current row of a raw read: values by position, valid only inside the callback.
class RowView {
public:
    virtual ~RowView() = default;
    virtual qint64 int64(int column) const = 0;
    virtual QByteArrayView text(int column) const = 0; // UTF-8; empty for NULL
};

// The program's one connection to db.mdb (an SQLite file). Every value reaches a statement as a
// bound parameter ("?"), never by joining text. What is particular to SQLite stays in here.
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing Berthwise database. Never creates a file: a missing file, a file that is
    // no SQLite database or one without the program's tables fails, and nothing is written.
    static std::unique_ptr<Database> open(const QString& path, QString* error = nullptr);
    // Makes a new database with the program's schema (the template db.mdb, tests, tools).
    // Fails when the file already exists.
    static std::unique_ptr<Database> create(const QString& path, QString* error = nullptr);

    QString path() const { return m_path; }
    QSqlDatabase connection() const;

    // A forward-only read of the statement's rows.
    Query query(const QString& sql, const QVariantList& values = {}) const;
    // Runs a statement that changes rows. On failure returns false with the engine's message.
    bool exec(const QString& sql, const QVariantList& values = {}, QString* error = nullptr);
    // The first column of the first row (count(*), max(...)); null when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& values = {}, QString* error = nullptr) const;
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

    QString m_name;
    QString m_path;
    int m_depth = 0;
    bool m_failed = false;

    // Reads the views repeat on every refresh keep their prepared statement: preparing costs more
    // than running them. A statement still being read by a query is not shared; that caller gets
    // a statement of its own.
    mutable QHash<QString, std::shared_ptr<Query::KeptStatement>> m_kept;
    // The raw statements of forEachRow, kept the same way (finalized before the connection closes).
    struct RawStatement;
    mutable QHash<QString, std::shared_ptr<RawStatement>> m_raw;
};

// Runs a command in one transaction: whatever is not committed is rolled back when the guard
// goes out of scope. A guard inside another joins the outer transaction.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    bool commit(QString* error = nullptr);

private:
    Database& m_db;
    bool m_ok;
    bool m_done = false;
    QString m_error;
};
