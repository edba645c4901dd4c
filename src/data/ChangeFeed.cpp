#include "data/ChangeFeed.h"

#include "data/Database.h"

QString ChangeFeed::channel() {
    return QStringLiteral("berthwise_changed");
}

ChangeFeed::ChangeFeed(Database& db, QObject* parent) : QObject(parent), m_db(db) {
    if (!m_db.listen(channel()))
        return;
    m_listening = true;
    connect(m_db.connection().driver(), &QSqlDriver::notification, this, &ChangeFeed::received);
}

ChangeFeed::~ChangeFeed() {
    if (m_listening)
        m_db.unlisten(channel());
}

void ChangeFeed::received(const QString& name, QSqlDriver::NotificationSource source, const QVariant& payload) {
    // This desk's own commits are on its screens already.
    if (name != channel() || source == QSqlDriver::SelfSource)
        return;
    const BookChanges changes = BookChanges::fromNotice(payload.toString());
    if (!changes.isEmpty())
        emit changed(changes);
}
