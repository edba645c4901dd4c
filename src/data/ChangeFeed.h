#pragma once

#include "data/BookChanges.h"

#include <QObject>
#include <QSqlDriver>
#include <QString>
#include <QTimer>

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

// Turns the notices of other desks into refreshes of the views: the first notice after a quiet
// spell is delivered at once (with whatever else arrived in the same read of the socket), and
// the notices that follow within the window are gathered into one delivery at its end, a window
// at a time while they keep coming. A booking saved elsewhere is painted here without waiting,
// and a busy office still costs the views one read per window rather than one per notice.
class ChangeGathering : public QObject {
    Q_OBJECT
public:
    explicit ChangeGathering(int windowMs, QObject* parent = nullptr);

    void add(const BookChanges& changes);
    // Forgets what is gathered (the book is being closed or replaced).
    void clear();

signals:
    void delivered(const BookChanges& changes);

private:
    void deliver();

    BookChanges m_gathered;
    QTimer m_now;    // the leading delivery, once the event loop has read the rest of the socket
    QTimer m_window; // running while the notices of a burst are gathered
};
