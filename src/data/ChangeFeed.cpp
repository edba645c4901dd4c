/*
 * Listens on one notification channel of the server connection and turns each notice from another
 * connection into a BookChanges signal; ChangeGathering then batches those signals for the views,
 * sending the first at once and gathering the rest over a repeating window.
 */
#include "data/ChangeFeed.h"

#include "data/Database.h"

#include <utility>

QString ChangeFeed::channel() {
    return QStringLiteral("berthwise_changed");
}

// When listening fails, as on a file, no slot is connected and m_listening stays false, so the
// destructor does not unlisten.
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

ChangeGathering::ChangeGathering(int windowMs, QObject* parent) : QObject(parent) {
    m_now.setSingleShot(true);
    m_now.setInterval(0);
    m_window.setSingleShot(true);
    m_window.setInterval(windowMs);
    connect(&m_now, &QTimer::timeout, this, [this] {
        deliver();
        m_window.start();
    });
    connect(&m_window, &QTimer::timeout, this, [this] {
        // Nothing came during the window: the spell is quiet again and the next notice goes at once.
        if (m_gathered.isEmpty())
            return;
        deliver();
        m_window.start();
    });
}

void ChangeGathering::add(const BookChanges& changes) {
    if (changes.isEmpty())
        return;
    m_gathered.add(changes);
    // Example with a 500 ms window: a notice at 0 ms goes out on the next event-loop pass and
    // starts the window; notices at 100 and 300 ms then go out together at about 500 ms.
    if (!m_window.isActive() && !m_now.isActive())
        m_now.start();
}

void ChangeGathering::clear() {
    m_now.stop();
    m_window.stop();
    m_gathered = {};
}

void ChangeGathering::deliver() {
    const BookChanges changes = std::exchange(m_gathered, {});
    if (!changes.isEmpty())
        emit delivered(changes);
}
