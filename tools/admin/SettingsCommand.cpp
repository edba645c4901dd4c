#include "SettingsCommand.h"

#include "context/MarinaSettings.h"
#include "context/SettingsStore.h"
#include "data/Database.h"
#include "shell/DatabaseLocation.h"
#include "shell/Startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>

namespace SettingsCommand {

const char* const kHelp =
    "  settings [--db FOLDER] list the marina's settings of a book (rates, tax, wording, times,\n"
    "                        name and address) as KEY=VALUE lines, sorted by key; a line break\n"
    "                        or backslash in a value is written as \\n or \\\\\n"
    "  settings [--db FOLDER] get KEY\n"
    "                        prints the value of one setting\n"
    "  settings [--db FOLDER] set KEY VALUE\n"
    "                        changes one setting, checked as Regional Settings checks it\n"
    "                        The book is --db (a folder holding db.mdb, the file, or a server\n"
    "                        address), else the one the program opens (DBServer, else DBPath in\n"
    "                        Moorwell.conf, else db.mdb beside the program or in the user's data\n"
    "                        folder). A Moorwell.conf that cannot be read stops the command.\n";

namespace {
enum ExitCode { Done = 0, Failed = 1, Usage = 2 };

int fail(int code, const QString& reason) {
    QString line = reason;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QTextStream(stderr) << "berthwise-admin: " << line << '\n';
    return code;
}

// One value per line, whatever it holds.
QString listed(QString value) {
    return value.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// The settings of the book as a desk would show them: a book that holds none yet shows what the
// first desk (with the Moorwell.conf of the user running the tool) would take over.
bool read(Database& db, const SettingsStore& desk, MarinaSettings* settings, QString* error) {
    bool empty = false;
    if (!settings->load(db, error, &empty))
        return false;
    if (empty)
        *settings = MarinaSettings::fromDesk(desk);
    return true;
}
} // namespace

int run(const QStringList& arguments) {
    QCommandLineParser parser;
    // A value may start with a dash ("-5" is refused by its check, not taken for an option).
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("The book."),
                                      QStringLiteral("FOLDER_OR_ADDRESS"));
    parser.addOption(dbOption);
    if (!parser.parse(QStringList{QStringLiteral("settings")} + arguments))
        return fail(Usage, parser.errorText() + QStringLiteral(" (--help explains the arguments)"));
    const QStringList args = parser.positionalArguments();
    const QString action = args.value(0);
    if (!(args.isEmpty() || (action == QLatin1String("get") && args.size() == 2) ||
          (action == QLatin1String("set") && args.size() == 3)))
        return fail(Usage, QStringLiteral("settings takes nothing, get KEY or set KEY VALUE"));
    const QString key = args.value(1);
    if (!args.isEmpty() && !MarinaSettings::keys().contains(key)) {
        QString reason;
        MarinaSettings::check(key, QString(), &reason);
        return fail(Usage, reason);
    }
    QString reason;
    if (action == QLatin1String("set") && !MarinaSettings::check(key, args.at(2), &reason))
        return fail(Usage, reason);

    // The desk's settings name the book and are what a book without settings takes over.
    const SettingsStore desk(QString(), QStringLiteral("berthwise"));
    QString error;
    if (!Startup::CheckSettings(desk, &error, Startup::SettingsReader::Tool))
        return fail(Failed, error);
    const QString location = DatabaseLocation::ForTool(parser.value(dbOption), QCoreApplication::applicationDirPath());
    std::unique_ptr<Database> db = Database::open(location, &error);
    if (!db)
        return fail(Failed,
                    QStringLiteral("Unable to open database %1: %2").arg(Database::displayName(location), error));
    QTextStream out(stdout);

    if (action == QLatin1String("set")) {
        // A first write to a book without settings takes the desk's values over first, as a desk
        // opening it would: otherwise the keys not set here would fall back to the defaults.
        MarinaSettings stored;
        if (!MarinaSettings::takeFromDesk(*db, desk, nullptr, &error) ||
            !MarinaSettings::write(*db, {{key, args.at(2)}}, &error) || !stored.load(*db, &error))
            return fail(Failed,
                        QStringLiteral("Nothing was changed in %1: %2").arg(Database::displayName(location), error));
        out << key << '=' << listed(stored.text(key)) << '\n';
        return Done;
    }
    MarinaSettings settings;
    if (!read(*db, desk, &settings, &error))
        return fail(
            Failed,
            QStringLiteral("Unable to read the settings of %1: %2").arg(Database::displayName(location), error));
    if (action == QLatin1String("get")) {
        out << settings.text(key) << '\n';
        return Done;
    }
    QStringList keys = MarinaSettings::keys();
    std::sort(keys.begin(), keys.end());
    for (const QString& k : keys)
        out << k << '=' << listed(settings.text(k)) << '\n';
    return Done;
}

} // namespace SettingsCommand
