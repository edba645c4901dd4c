#pragma once

#include <QObject>
#include <QSqlDriver>
#include <QString>

class Database;

// Tells this desk when another desk has changed the shared reservation book. The server's
// triggers send the changed table's name on one channel when a change is committed; the notices
// of this connection's own commits are left out. A file has no notices: the feed stays silent.
class ChangeFeed : public QObject {
    Q_OBJECT
public:
    static QString channel();

    explicit ChangeFeed(Database& db, QObject* parent = nullptr);
    ~ChangeFeed() override;

    bool isListening() const { return m_listening; }

signals:
    // One notice: another desk committed a change of this table (booking, bookingslip, customer
    // or slip).
    void tableChanged(const QString& table);

private:
    void received(const QString& name, QSqlDriver::NotificationSource source, const QVariant& payload);

    Database& m_db;
    bool m_listening = false;
};
