#pragma once

#include <QString>

// Per-user preferences: text values addressed by application name, section and key.
// Each application name is one INI file in the user's configuration folder
// ($XDG_CONFIG_HOME, or ~/.config): Moorwell.conf and <program>.conf, a section per INI group.
class SettingsStore {
public:
    // configDir empty: the user's configuration folder. optionsApp empty: the program's file name.
    explicit SettingsStore(QString configDir = {}, QString optionsApp = {});

    QString read(const QString& app, const QString& section, const QString& key, const QString& fallback) const;
    void write(const QString& app, const QString& section, const QString& key, const QString& value);
    // Whether the key holds a value at all (an empty text counts as a value).
    bool contains(const QString& app, const QString& section, const QString& key) const;

    // The marina's preferences: application "Moorwell", section "Config".
    QString config(const QString& key, const QString& fallback) const;
    void setConfig(const QString& key, const QString& value);
    // The program's own options (tip of the day): application = program name, section "Options".
    QString option(const QString& key, const QString& fallback) const;
    void setOption(const QString& key, const QString& value);

    QString configDir() const { return m_dir; }
    QString optionsApp() const { return m_optionsApp; }
    QString fileFor(const QString& app) const;

private:
    QString m_dir;
    QString m_optionsApp;
};
