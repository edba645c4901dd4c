#pragma once

#include "context/SettingsStore.h"
#include "data/ChangeFeed.h"
#include "data/Database.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

// What the windows of one running program share: the settings store, the one database
// connection and the preferences loaded at start-up. Windows answer their openers directly;
// nothing is handed over through here.
class AppContext : public QObject {
    Q_OBJECT
public:
    AppContext(SettingsStore& settings, QString programDir, QObject* parent = nullptr);

    SettingsStore& settings() { return m_settings; }
    QString programDir() const { return m_programDir; }

    bool hasDatabase() const { return bool(m_database); }
    Database& db() { return *m_database; }
    // On a server the context listens for the other desks' changes (databaseChanged).
    void setDatabase(std::unique_ptr<Database> database);
    // How long the notices of one burst of changes are gathered before the views are told.
    static constexpr int kChangeGatherMs = 400;

    // Preferences read when the main window loads.
    qint64 CostPerNight = 0; // cents
    double SalesTaxPercentage = 0;
    bool ShowWizardWelcome = true;
    bool ShowWebWizardWelcome = true;
    bool ShowMailListWelcome = true;

    // The regional wording every window shows. Setting a value tells the windows that show it.
    QString currencySymbol() const { return m_currencySymbol; }
    QString salesTaxName() const { return m_salesTaxName; }
    QString postCodeWording() const { return m_postCode; }
    void setWording(const QString& currencySymbol, const QString& salesTaxName, const QString& postCode);

signals:
    void wordingChanged();
    // Other desks have changed these rows of the shared database (a burst of their commits told
    // once). Never for this program's own changes, nor on a file.
    void databaseChanged(const BookChanges& changes);
    // The database is about to be closed or replaced: nothing may go on reading it.
    void databaseClosing();

private:
    SettingsStore& m_settings;
    QString m_programDir;
    std::unique_ptr<Database> m_database;
    // Declared after the database: it lets go of the connection before the connection closes.
    std::unique_ptr<ChangeFeed> m_changes;
    BookChanges m_gathered;
    QTimer m_changeGather;
    QString m_currencySymbol;
    QString m_salesTaxName;
    QString m_postCode;
};
