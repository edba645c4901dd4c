#pragma once

#include "data/DatabaseEngine.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

struct pg_conn;

// The book on a PostgreSQL server shared by several desks: Qt's PostgreSQL driver, with the
// connection's libpq handle for the writes and the raw reads (bound as the server's text
// parameters) and for noticing other desks' notices that arrive with an answer.
class ServerEngine : public DatabaseEngine {
public:
    explicit ServerEngine(QString connectionName);

    Database::Engine kind() const override { return Database::Engine::PostgreSQL; }
    bool connect(const QString& address, bool create, QString* error) override;
    Query::Describe describer() const override;
    QString tableCatalogue() const override;
    QString beginStatement() const override;
    bool readFailureEndsTransaction() const override { return true; }
    bool listen(const QString& channel) override;
    void unlisten(const QString& channel) override;
    bool connectionGone() const override;
    void dropConnection() override;
    bool reconnect(QString* error) override;
    bool exec(const QString& sql, const QVariantList& values, QString* error) override;
    bool insert(const QString& sql, const QVariantList& values, qint64* newId, QString* error) override;
    bool forEachRow(const QString& sql, const QVariantList& values, const std::function<void(const RowView&)>& row,
                    QString* error) const override;
    QString containsText(const QString& column) const override;
    QString daysBetween(const QString& fromColumn, const QString& toColumn) const override;

    // Points a QPSQL connection at a postgresql:// address; see Database::setServerAddress.
    static bool setAddress(QSqlDatabase& db, const QString& address, QString* error);
    // Whether a part of an address (decoded or not) holds a password in any spelling.
    static bool holdsPassword(const QString& text);
    static QString passwordMessage();
    // A text with every "password=..." in it left out.
    static QString masked(const QString& text);

private:
    // The connection's libpq handle (null for another driver).
    pg_conn* handle() const;
    bool write(const QString& sql, const QVariantList& values, qint64* returnedId, QString* error);
    void lookForNotices() const;
    // What every connection of this program sets on the server once it is made.
    bool startSession(QString* error);

    // The channels listened to, again after connecting anew.
    QStringList m_channels;
    // The raw reads are prepared once under a name of their own.
    mutable QHash<QString, QByteArray> m_statements;
};
