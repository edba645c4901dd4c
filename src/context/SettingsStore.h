#pragma once

#include <QString>

#include <optional>

// Per-user preferences: text values addressed by application name, section and key.
// Each application name is one INI file in the user's configuration folder
// ($XDG_CONFIG_HOME, or ~/.config): Moorwell.conf and <program>.conf, a section per INI group.
// Values are read exactly as written after "key=" (operators edit these files by hand: a folder
// with a comma, a semicolon or a trailing backslash is that folder), and a change rewrites only
// its own line.
class SettingsStore {
public:
    // configDir empty: the user's configuration folder. optionsApp empty: the program's file name.
    explicit SettingsStore(QString configDir = {}, QString optionsApp = {});

    // Whether the application's file can be read: true when it is readable or does not exist yet,
    // false with the reason when it exists but cannot be read or understood (a folder in its
    // place, no permission, not text, a line that is no entry).
    bool check(const QString& app, QString* reason = nullptr) const;
    // The value of a key; nullopt when the key is absent or the file cannot be read (*reason says
    // which: empty for "no such key").
    std::optional<QString> value(const QString& app, const QString& section, const QString& key,
                                 QString* reason = nullptr) const;
    // The value, or the fallback when there is none to read.
    QString read(const QString& app, const QString& section, const QString& key, const QString& fallback) const;
    // False with the reason when the file could not be written, or could not be read first (an
    // unreadable file is left alone rather than replaced).
    bool write(const QString& app, const QString& section, const QString& key, const QString& value,
               QString* error = nullptr);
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
