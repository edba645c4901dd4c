#pragma once

#include "context/MarinaSettings.h"
#include "context/SettingsStore.h"
#include "data/ChangeFeed.h"
#include "data/Database.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

// What the windows of one running program share: the settings store, the one database
// connection, the marina's settings read from it and the preferences set at start-up. Windows answer their openers
// directly; nothing is handed over through here.
class AppContext : public QObject {
    Q_OBJECT
public:
    AppContext(SettingsStore& settings, QString programDir, QObject* parent = nullptr);

    SettingsStore& settings() { return m_settings; }
    QString programDir() const { return m_programDir; }

    bool hasDatabase() const { return bool(m_database); }
    Database& db() { return *m_database; }
    // On a server the context listens for the other desks' changes (databaseChanged). The marina's
    // settings are read from the new book (see loadMarinaSettings).
    void setDatabase(std::unique_ptr<Database> database);
    // How long the notices following a delivered one are gathered before the views are told again.
    static constexpr int kChangeGatherMs = 400;

    // Preferences set when the main window loads.
    bool ShowWizardWelcome = true;
    bool ShowWebWizardWelcome = true;
    bool ShowMailListWelcome = true;

    // The marina's settings in force: the rate, tax and wording every window shows.
    const MarinaSettings& marina() const { return m_marina; }
    // Reads them from the book again; a book without any takes this desk's values from
    // Moorwell.conf first (MarinaSettings::takeFromDesk). When the book cannot be read the desk's
    // values stand in, and false says why. Tells the windows (marinaSettingsChanged).
    bool loadMarinaSettings(QString* error = nullptr);
    // Writes the values given (key and text, checked as MarinaSettings::set checks them) to the
    // book, all or none, then reads the book back: the windows show what the book holds, other
    // desks' changes to the other keys included. False with the reason when nothing was written.
    bool changeMarinaSettings(const QMap<QString, QString>& values, QString* error = nullptr);

signals:
    // The marina's settings in force have changed: here, at another desk or with a new book.
    void marinaSettingsChanged();
    // Other desks have changed these rows of the shared database (the first notice of a burst at
    // once, the rest of it gathered). Never for this program's own changes, nor on a file.
    void databaseChanged(const BookChanges& changes);
    // The database is about to be closed or replaced: nothing may go on reading it.
    void databaseClosing();
    // The connection to the server was found gone: told once, when something first failed for it.
    // The context then connects again by itself, at growing waits, until the server answers.
    void connectionLost();
    // The connection told lost is back. Whatever failed meanwhile is read again: databaseChanged
    // follows with every table (after any new connection, as notices may have been missed).
    void connectionRestored();

private:
    void connectionChanged(bool lost);

    SettingsStore& m_settings;
    QString m_programDir;
    std::unique_ptr<Database> m_database;
    // Declared after the database: it lets go of the connection before the connection closes.
    std::unique_ptr<ChangeFeed> m_changes;
    ChangeGathering m_gathering{kChangeGatherMs};
    MarinaSettings m_marina = MarinaSettings::defaults();
    bool m_marinaRead = false; // from the book now open
    QTimer m_reconnect;        // the next try of a lost connection
    bool m_lostTold = false;
};
