#pragma once

#include "data/Database.h"
#include "context/SettingsStore.h"

#include <QObject>
#include <QString>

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
    void setDatabase(std::unique_ptr<Database> database) { m_database = std::move(database); }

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

private:
    SettingsStore& m_settings;
    QString m_programDir;
    std::unique_ptr<Database> m_database;
    QString m_currencySymbol;
    QString m_salesTaxName;
    QString m_postCode;
};
