#include "shell/Startup.h"

#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "data/Conversions.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <csignal>

namespace Startup {

void PrepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}

bool CheckSettings(const SettingsStore& settings, QString* message, SettingsReader reader) {
    QString reason;
    if (settings.check(SettingKeys::ConfigApp, &reason))
        return true;
    // Without its settings a program would take the database in its own folder for the marina's:
    // the window would ask the first-run questions and book into the wrong file, a scheduled
    // export would overwrite a good file with the wrong book's.
    if (message) {
        const QString file = QDir::toNativeSeparators(settings.fileFor(SettingKeys::ConfigApp));
        // The tools' words stay as scripts read them; the window's are the operator's.
        *message = reader == SettingsReader::Window
                       ? QCoreApplication::translate("Startup",
                                                     "The settings file %1 cannot be read: %2.\n\nThe program cannot "
                                                     "tell which database to open without it and will close. Mend "
                                                     "the file, or remove it to start afresh, and start the program "
                                                     "again.")
                             .arg(file, reason)
                       : QStringLiteral("The settings file %1 cannot be read: %2. Nothing was done: without it the "
                                        "database to use is not known. Mend the file, or remove it to start afresh, "
                                        "and run the command again.")
                             .arg(file, reason);
    }
    return false;
}

QString ResolveDatabaseFolder(const SettingsStore& settings, const QString& programDir) {
    const QString fallback = programDir + QStringLiteral("/");
    QString folder = settings.config(SettingKeys::DBPath, fallback);
    if (folder.isEmpty())
        folder = fallback;
    // The separator is added for this start only: the value the operator wrote stays as written.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

QString DatabaseFile(const QString& folder) {
    return folder + QStringLiteral("db.mdb");
}

QString ServerAddress(const SettingsStore& settings) {
    return settings.config(SettingKeys::DBServer, QString()).trimmed();
}

bool TakeFirstRunFlag(SettingsStore& settings) {
    const QString value = settings.config(SettingKeys::FirstRun, QStringLiteral("True")).trimmed();
    settings.setConfig(SettingKeys::FirstRun, QStringLiteral("False"));
    // Boolean text as the store has always held it: "False" or 0 are false, anything else true.
    if (value.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double n = value.toDouble(&isNumber);
    return !isNumber || n != 0;
}

bool ShowTipsAtStartup(const SettingsStore& settings) {
    const QString value = settings.option(SettingKeys::ShowTipsAtStartup, SettingKeys::DefaultShowTips);
    return LeadingNumber(value) != 0;
}

QString GetLocaleText() {
    return QLocale().currencySymbol(QLocale::CurrencySymbol);
}

} // namespace Startup
