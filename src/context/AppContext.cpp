#include "context/AppContext.h"

#include "data/BookingHolds.h"
#include "data/Schema.h"

#include <QCoreApplication>

#include <utility>

AppContext::AppContext(SettingsStore& settings, QString programDir, QObject* parent)
    : QObject(parent), m_settings(settings), m_programDir(std::move(programDir)) {
    connect(&m_gathering, &ChangeGathering::delivered, this, &AppContext::databaseChanged);
    // Another desk changed the rates or wording: every window here follows without a restart.
    connect(this, &AppContext::databaseChanged, this, [this](const BookChanges& changes) {
        if (changes.touches(QStringLiteral("marinasetting")))
            loadMarinaSettings();
    });
    m_reconnect.setSingleShot(true);
    connect(&m_reconnect, &QTimer::timeout, this, [this] {
        // A success tells the listener, which says the connection is back.
        if (m_database && m_database->connectionLost() && !m_database->reconnect())
            m_reconnect.start(std::max(m_database->reconnectDueInMs(), 100));
    });
}

void AppContext::connectionChanged(bool lost) {
    if (!m_database)
        return;
    if (lost) {
        m_lostTold = true;
        m_reconnect.start(std::max(m_database->reconnectDueInMs(), 100));
        emit connectionLost();
        return;
    }
    m_reconnect.stop();
    if (std::exchange(m_lostTold, false))
        emit connectionRestored();
    // Reads that failed while the server was away, and the notices it did not pass on meanwhile.
    BookChanges everything;
    for (const QString& table : Schema::tableNames())
        everything.addTable(table);
    m_gathering.add(everything);
}

void AppContext::setDatabase(std::unique_ptr<Database> database) {
    if (m_database)
        emit databaseClosing();
    m_changes.reset();
    m_gathering.clear();
    m_reconnect.stop();
    m_lostTold = false;
    m_database = std::move(database);
    m_marinaRead = false;
    if (!m_database)
        return;
    // Called from inside the database's reads and writes: what it starts runs once they are over.
    m_database->setConnectionListener([this, told = m_database.get()](bool lost) {
        QMetaObject::invokeMethod(
            this,
            [this, told, lost] {
                if (m_database.get() == told) // not a book replaced meanwhile
                    connectionChanged(lost);
            },
            Qt::QueuedConnection);
    });
    loadMarinaSettings();
    if (!m_database->hasChangeNotices())
        return;
    m_changes = std::make_unique<ChangeFeed>(*m_database);
    connect(m_changes.get(), &ChangeFeed::changed, &m_gathering, &ChangeGathering::add);
}

bool AppContext::loadMarinaSettings(QString* error) {
    if (!m_database)
        return false;
    QString reason;
    MarinaSettings loaded;
    bool empty = false;
    bool ok = loaded.load(*m_database, &reason, &empty);
    if (ok && empty) {
        // A book without settings takes this desk's; one that cannot be written (or not now) is
        // shown with them all the same.
        ok = MarinaSettings::takeFromDesk(*m_database, m_settings, nullptr, &reason) &&
             loaded.load(*m_database, &reason, &empty);
        if (ok && empty)
            loaded = MarinaSettings::fromDesk(m_settings);
    }
    if (!ok) {
        if (error)
            *error = reason;
        // The values in force stay; a book read for the first time that cannot be read shows
        // the desk's own values, the ones this marina used before its settings moved into the book.
        if (m_marinaRead)
            return false;
        loaded = MarinaSettings::fromDesk(m_settings);
    }
    m_marinaRead = ok;
    // A hold lasts as long as the marina says, whichever desk makes it.
    BookingHolds::setHoldMinutes(loaded.holdMinutes);
    if (!(loaded == m_marina)) {
        m_marina = loaded;
        emit marinaSettingsChanged();
    }
    return ok;
}

bool AppContext::changeMarinaSettings(const QMap<QString, QString>& values, QString* error) {
    if (!m_database) {
        if (error)
            *error = QCoreApplication::translate("AppContext", "No database is open.");
        return false;
    }
    if (!MarinaSettings::write(*m_database, values, error))
        return false;
    loadMarinaSettings();
    return true;
}
