#pragma once

#include "data/BookChanges.h"

#include <QObject>
#include <QSqlDriver>
#include <QString>

class Database;

// Tells this desk when another desk has changed the shared reservation book. The server's
// triggers send, per statement, the changed table and the ids of its rows on one channel when the
// change is committed (see BookChanges for the payload); the notices of this connection's own
// commits are left out. A file has no notices: the feed stays silent.
class ChangeFeed : public QObject {
    Q_OBJECT
public:
    static QString channel();

    explicit ChangeFeed(Database& db, QObject* parent = nullptr);
    ~ChangeFeed() override;

    bool isListening() const { return m_listening; }

signals:
    // One notice: another desk committed a change of these rows.
    void changed(const BookChanges& changes);

private:
    void received(const QString& name, QSqlDriver::NotificationSource source, const QVariant& payload);

    Database& m_db;
    bool m_listening = false;
};
