#include "context/SettingsStore.h"

#include "context/SettingKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
QString userConfigDir() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty())
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

// Section and key names in the form earlier versions wrote them: letters, digits and "_-." as they
// are, "/" as "\", anything else as %XX or %UXXXX.
QString encodeName(const QString& name) {
    QString out;
    for (const QChar ch : name) {
        const char16_t u = ch.unicode();
        if (u == '/')
            out += QLatin1Char('\\');
        else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-' ||
                 u == '.')
            out += ch;
        else if (u <= 0xFF)
            out += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QStringLiteral("%U%1").arg(u, 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString decodeName(QStringView text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            continue;
        }
        if (ch == QLatin1Char('%')) {
            bool ok = false;
            if (i + 5 < text.size() && text.at(i + 1) == QLatin1Char('U')) {
                const uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
                if (ok) {
                    out += QChar(char16_t(code));
                    i += 5;
                    continue;
                }
            } else if (i + 2 < text.size()) {
                const uint code = text.mid(i + 1, 2).toUInt(&ok, 16);
                if (ok) {
                    out += QChar(char16_t(code));
                    i += 2;
                    continue;
                }
            }
        }
        out += ch;
    }
    return out;
}

// A value is read as written: everything after the first "=", without the blanks around it. No
// comma makes a list, no semicolon starts a comment and no backslash escapes anything, so a folder
// written by hand ("C:\Marina, North\") is the folder meant. Only a value wholly in double quotes,
// the form used for values with blanks at their ends, has its quotes and escapes taken off.
QString decodeValue(QStringView text) {
    if (text.size() < 2 || !text.startsWith(QLatin1Char('"')) || !text.endsWith(QLatin1Char('"')))
        return text.toString();
    QString out;
    const QStringView inner = text.mid(1, text.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        QChar ch = inner.at(i);
        if (ch == QLatin1Char('\\') && i + 1 < inner.size()) {
            const QChar next = inner.at(++i);
            ch = next == QLatin1Char('n')   ? QChar(u'\n')
                 : next == QLatin1Char('r') ? QChar(u'\r')
                 : next == QLatin1Char('t') ? QChar(u'\t')
                                            : next;
        }
        out += ch;
    }
    return out;
}

QString encodeValue(const QString& value) {
    const bool plain = value.trimmed() == value && !value.startsWith(QLatin1Char('"')) &&
                       !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r'));
    if (plain)
        return value;
    QString out = QStringLiteral("\"");
    for (const QChar ch : value) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('"'))
            out += QLatin1Char('\\') + ch;
        else if (ch == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (ch == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += ch;
    }
    return out + QLatin1Char('"');
}

// One settings file as lines, so that a change rewrites one line and leaves every other line,
// comment and spelling the operator wrote exactly as it was.
struct IniText {
    QStringList lines;
    // The file's own line ends are kept when it is written back.
    bool crlf = false;

    // The line of section/key, or -1; *sectionEnd the line after the section's last entry (-1
    // without the section).
    qsizetype find(const QString& section, const QString& key, qsizetype* sectionEnd = nullptr) const {
        QString current;
        bool inSection = false;
        qsizetype found = -1;
        qsizetype end = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QStringView line = QStringView(lines.at(i)).trimmed();
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                inSection = decodeName(line.mid(1, line.size() - 2)) == section;
                continue;
            }
            if (!inSection || line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
                continue;
            end = i + 1;
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals > 0 && decodeName(line.left(equals).trimmed()) == key)
                found = i; // the last one counts, as it always did
        }
        if (sectionEnd)
            *sectionEnd = end;
        return found;
    }

    std::optional<QString> value(const QString& section, const QString& key) const {
        const qsizetype at = find(section, key);
        if (at < 0)
            return std::nullopt;
        const QStringView line = QStringView(lines.at(at)).trimmed();
        return decodeValue(line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed());
    }

    void set(const QString& section, const QString& key, const QString& value) {
        const QString line = encodeName(key) + QLatin1Char('=') + encodeValue(value);
        qsizetype sectionEnd = -1;
        const qsizetype at = find(section, key, &sectionEnd);
        if (at >= 0) {
            lines[at] = line;
            return;
        }
        if (sectionEnd < 0) {
            // The section's heading may stand alone, without entries yet.
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QStringView t = QStringView(lines.at(i)).trimmed();
                if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')) &&
                    decodeName(t.mid(1, t.size() - 2)) == section)
                    sectionEnd = i + 1;
            }
        }
        if (sectionEnd < 0) {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << QString();
            lines << QLatin1Char('[') + encodeName(section) + QLatin1Char(']') << line;
            return;
        }
        lines.insert(sectionEnd, line);
    }
};

// Reads a settings file. A missing file is an empty one; anything else that stops the reading
// (no permission, a folder in the file's place, bytes that are no text, a line that is neither a
// heading, an entry nor a comment) is a failure with its reason.
bool loadIni(const QString& path, IniText* ini, QString* reason) {
    ini->lines.clear();
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (folder.exists() && !folder.isDir()) {
        *reason = QCoreApplication::translate("SettingsStore", "%1 is not a folder")
                      .arg(QDir::toNativeSeparators(folder.filePath()));
        return false;
    }
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir()) {
        *reason = QCoreApplication::translate("SettingsStore", "it is a folder, not a file");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError() || bytes.contains('\0')) {
        *reason = QCoreApplication::translate("SettingsStore", "it is not a text file");
        return false;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    ini->lines = text.split(QLatin1Char('\n'));
    ini->crlf = text.contains(QStringLiteral("\r\n"));
    if (!ini->lines.isEmpty() && ini->lines.last().isEmpty())
        ini->lines.removeLast();
    for (qsizetype i = 0; i < ini->lines.size(); ++i) {
        QString& line = ini->lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringView t = QStringView(line).trimmed();
        const bool heading = t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
        if (t.isEmpty() || heading || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')) ||
            t.indexOf(QLatin1Char('=')) > 0)
            continue;
        *reason = QCoreApplication::translate("SettingsStore",
                                              "line %1 is neither a [section], a key=value entry nor a comment")
                      .arg(i + 1);
        return false;
    }
    return true;
}
} // namespace

SettingsStore::SettingsStore(QString configDir, QString optionsApp)
    : m_dir(configDir.isEmpty() ? userConfigDir() : std::move(configDir)),
      m_optionsApp(optionsApp.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                        : std::move(optionsApp)) {}

QString SettingsStore::fileFor(const QString& app) const {
    return QDir(m_dir).filePath(app + QStringLiteral(".conf"));
}

bool SettingsStore::check(const QString& app, QString* reason) const {
    IniText ini;
    QString why;
    if (loadIni(fileFor(app), &ini, &why))
        return true;
    if (reason)
        *reason = why;
    return false;
}

std::optional<QString> SettingsStore::value(const QString& app, const QString& section, const QString& key,
                                            QString* reason) const {
    IniText ini;
    QString why;
    if (!loadIni(fileFor(app), &ini, &why)) {
        if (reason)
            *reason = why;
        return std::nullopt;
    }
    if (reason)
        reason->clear();
    return ini.value(section, key);
}

QString SettingsStore::read(const QString& app, const QString& section, const QString& key,
                            const QString& fallback) const {
    return value(app, section, key).value_or(fallback);
}

bool SettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& value,
                          QString* error) {
    IniText ini;
    QString why;
    // A file that cannot be read is never replaced: what the operator wrote there would be lost.
    if (!loadIni(fileFor(app), &ini, &why)) {
        if (error)
            *error = why;
        return false;
    }
    if (ini.value(section, key) == value)
        return true;
    ini.set(section, key, value);
    QDir().mkpath(m_dir);
    QSaveFile file(fileFor(app));
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QString end = ini.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    file.write((ini.lines.join(end) + end).toUtf8());
    const QString failure = file.errorString();
    if (!file.commit()) {
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

bool SettingsStore::contains(const QString& app, const QString& section, const QString& key) const {
    return value(app, section, key).has_value();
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
