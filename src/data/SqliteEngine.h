#pragma once

#include "data/DatabaseEngine.h"
#include "data/StatementCache.h"

struct sqlite3;

// The book as a db.mdb file: Qt's SQLite driver, with the connection's sqlite3 handle for what Qt
// does not offer (the Unicode functions, the raw reads of the big views, the file's own settings).
class SqliteEngine : public DatabaseEngine {
public:
    explicit SqliteEngine(QString connectionName);
    ~SqliteEngine() override;

    Database::Engine kind() const override { return Database::Engine::SQLite; }
    bool connect(const QString& path, bool create, QString* error) override;
    void release() override;
    Query::Describe describer() const override;
    QString tableCatalogue() const override;
    QString beginStatement() const override;
    bool transactionLost() const override;
    bool openedReadOnly() const override;
    void tune() override;
    void setBusyTimeout(int milliseconds) override;
    bool forEachRow(const QString& sql, const QVariantList& values, const std::function<void(const RowView&)>& row,
                    QString* error) const override;
    QString containsText(const QString& column) const override;
    QString daysBetween(const QString& fromColumn, const QString& toColumn) const override;

    // Whether a file is a book holding every table of the program, looked at without writing.
    static bool fileHoldsTheTables(const QString& file, QString* why);

private:
    // The connection's sqlite3 handle (null for another driver).
    sqlite3* handle() const;

    // The raw statements of forEachRow are kept like the Qt ones (finalized before the connection
    // closes).
    struct RawStatement;
    mutable StatementCache<RawStatement> m_raw;
};
