#pragma once

#include "data/Database.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

class QSqlError;
class QSqlQuery;

// What one engine does in its own way under the Database facade: opening its connection, writes
// and the raw reads of the big views, the first statement of a transaction, its messages and the
// few SQL fragments the engines spell differently. Database keeps what both share (the transaction
// depth, the kept Qt statements, the read-only state) and code outside src/data never sees an engine.
class DatabaseEngine {
public:
    explicit DatabaseEngine(QString connectionName) : m_name(std::move(connectionName)) {}
    virtual ~DatabaseEngine() = default;
    DatabaseEngine(const DatabaseEngine&) = delete;
    DatabaseEngine& operator=(const DatabaseEngine&) = delete;

    virtual Database::Engine kind() const = 0;
    QSqlDatabase connection() const { return QSqlDatabase::database(m_name, false); }

    // Opens the connection under the engine's name: an existing book, or a new one when `create`.
    virtual bool connect(const QString& location, bool create, QString* error) = 0;
    // Lets go of what the engine keeps on the connection; called before the connection closes.
    virtual void release() {}

    // A failure of the engine in the operator's words where the program has them.
    virtual Query::Describe describer() const = 0;
    QString describe(const QSqlError& e) const;

    // A statement giving the lower-case names of the book's tables.
    virtual QString tableCatalogue() const = 0;
    // The statement that starts a write transaction.
    virtual QString beginStatement() const = 0;
    // Whether the engine has ended the open transaction by itself.
    virtual bool transactionLost() const { return false; }
    // Whether a failed read leaves the open transaction unable to go on.
    virtual bool readFailureEndsTransaction() const { return false; }
    // Whether the engine opened the book for reading only.
    virtual bool openedReadOnly() const { return false; }
    // Settings of the connection once the book is up to date.
    virtual void tune() {}
    virtual void setBusyTimeout(int) {}
    virtual bool listen(const QString&) { return false; }
    virtual void unlisten(const QString&) {}

    // Whether the connection itself has gone (the server stopped, restarted or ended it), not
    // only the last statement failed. A file's connection never goes.
    virtual bool connectionGone() const { return false; }
    // Lets go of a connection that has gone, so that nothing waits on it any more.
    virtual void dropConnection() {}
    // Connects again where the gone connection led, with the same settings and notices listened to.
    virtual bool reconnect(QString* error);

    // Through Qt unless the engine has a faster way.
    virtual bool exec(const QString& sql, const QVariantList& values, QString* error);
    // `sql` inserts one row; *newId its id.
    virtual bool insert(const QString& sql, const QVariantList& values, qint64* newId, QString* error);
    virtual bool forEachRow(const QString& sql, const QVariantList& values,
                            const std::function<void(const RowView&)>& row, QString* error) const;

    virtual QString containsText(const QString& column) const = 0;
    virtual QString daysBetween(const QString& fromColumn, const QString& toColumn) const = 0;

    // Another copy of the program (or desk) held the book for longer than the wait.
    static QString busyMessage();
    // Prepares the statement on q, binds the values in order and runs it.
    static bool prepareAndBind(QSqlQuery& q, const QString& sql, const QVariantList& values);
    // The engine's own words of a failure, without the driver's additions.
    static QString engineText(const QSqlError& e);

protected:
    QString m_name;
};
