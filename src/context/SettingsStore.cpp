#include "context/SettingsStore.h"

#include "context/SettingKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
QString userConfigDir() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty())
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}
} // namespace

SettingsStore::SettingsStore(QString configDir, QString optionsApp)
    : m_dir(configDir.isEmpty() ? userConfigDir() : std::move(configDir)),
      m_optionsApp(optionsApp.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                        : std::move(optionsApp)) {}

QString SettingsStore::fileFor(const QString& app) const {
    return QDir(m_dir).filePath(app + QStringLiteral(".conf"));
}

QString SettingsStore::read(const QString& app, const QString& section, const QString& key,
                            const QString& fallback) const {
    QSettings s(fileFor(app), QSettings::IniFormat);
    s.beginGroup(section);
    return s.contains(key) ? s.value(key).toString() : fallback;
}

void SettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& value) {
    QDir().mkpath(m_dir);
    QSettings s(fileFor(app), QSettings::IniFormat);
    s.beginGroup(section);
    s.setValue(key, value);
    s.endGroup();
    s.sync();
}

bool SettingsStore::contains(const QString& app, const QString& section, const QString& key) const {
    QSettings s(fileFor(app), QSettings::IniFormat);
    s.beginGroup(section);
    return s.contains(key);
}

QString SettingsStore::config(const QString& key, const QString& fallback) const {
    return read(SettingKeys::ConfigApp, SettingKeys::ConfigSection, key, fallback);
}

void SettingsStore::setConfig(const QString& key, const QString& value) {
    write(SettingKeys::ConfigApp, SettingKeys::ConfigSection, key, value);
}

QString SettingsStore::option(const QString& key, const QString& fallback) const {
    return read(m_optionsApp, SettingKeys::OptionsSection, key, fallback);
}

void SettingsStore::setOption(const QString& key, const QString& value) {
    write(m_optionsApp, SettingKeys::OptionsSection, key, value);
}
