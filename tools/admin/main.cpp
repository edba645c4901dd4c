// Sets up a server database for a marina where several desks book from one reservation book:
// makes the program's tables, and moves a single desk's db.mdb into it.
#include "SettingsCommand.h"
#include "Upgrade.h"
#include "ancillary/ProductInfo.h"
#include "data/Database.h"
#include "data/MarinaCopy.h"
#include "platform/Progress.h"
#include "platform/TerminalProgress.h"
#include "shell/Startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {
// The process exit status, as the help text lists it.
enum ExitCode { Done = 0, Failed = 1, Usage = 2 };

// %1 is replaced by SettingsCommand::kHelp in main, so the settings command appears among the
// commands.
const char* const kDescription =
    "Sets up a PostgreSQL database that several Berthwise desks share.\n"
    "\n"
    "Commands:\n"
    "  init ADDRESS          makes the program's tables in the database ADDRESS, which must not\n"
    "                        hold them yet\n"
    "  copy FILE ADDRESS     copies the whole marina of the db.mdb FILE into the database ADDRESS,\n"
    "                        keeping every id, in one transaction. The database must be empty; when\n"
    "                        it has no tables yet, copy makes them first (as init does).\n"
    "                        A file whose bookings break the booking rules (a slip held by two\n"
    "                        bookings at once) is refused, naming the bookings to settle first.\n"
    "                        On a terminal, a line on standard error shows how far the copy is.\n"
    "  upgrade ADDRESS       brings the book in the database ADDRESS up to this program's format\n"
    "                        version in one transaction, and prints each step it ran. Desks refuse\n"
    "                        to open an older book until this has run. ADDRESS may also be a\n"
    "                        db.mdb file or its folder (a desk upgrades a file itself when it opens\n"
    "                        it; a copy of the file as it was goes into its backups folder first).\n"
    "%1"
    "\n"
    "ADDRESS is postgresql://user@host/database (a port as host:port, options as ?key=value).\n"
    "The address holds no password: the password comes from ~/.pgpass or PGPASSWORD.\n"
    "Then set DBServer=ADDRESS in the [Config] section of each desk's Moorwell.conf.\n"
    "\n"
    "Exit status: 0 done; 1 the database could not be reached, made, filled or upgraded, or the file\n"
    "could not be read or was refused; 2 wrong arguments.";

// The tool reports every failure itself, in one line; the SQL drivers' own notes on the way (a
// statement that cannot be freed in a transaction the server has ended) would only add noise.
void quietNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only critical and fatal messages reach stderr, with the tool's prefix; warnings and debug
    // notes are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << "berthwise-admin: " << message << '\n';
}

// Newlines become spaces, so every failure takes one stderr line; it returns code, letting callers
// write return fail(...).
int fail(int code, const QString& reason) {
    QString line = reason;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QTextStream(stderr) << "berthwise-admin: " << line << '\n';
    return code;
}

// A single static stream, so everything written through out() goes out in order through one
// buffer.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// The failure message gives Database::create's reason.
int init(const QString& address) {
    QString error;
    if (!Database::create(address, &error))
        return fail(Failed,
                    QStringLiteral("Unable to make the tables in %1: %2").arg(Database::displayName(address), error));
    out() << "Made the Berthwise tables in " << Database::displayName(address) << ".\n";
    return Done;
}

int copy(const QString& file, const QString& address) {
    QString error;
    // A source breaking the booking rules is reported by the copy's own refusal, so these warnings
    // are not printed.
    QStringList warnings; // rule breaches are refused by the copy itself, naming them
    std::unique_ptr<Database> from = Database::open(file, &error, &warnings);
    if (!from)
        return fail(Failed, QStringLiteral("Unable to open database %1: %2").arg(file, error));
    // The source is checked before the server is touched, so a refused file leaves the server as
    // it was.
    if (!MarinaCopy::checkSource(*from, &error))
        return fail(Failed, QStringLiteral("Nothing was copied to %1. %2").arg(Database::displayName(address), error));

    // If open fails, its reason is kept in error for the message below.
    std::unique_ptr<Database> to = Database::open(address, &error);
    if (!to) {
        // A database without any of the tables is made ready, as an office would expect of the
        // copy; one that holds some of them, or cannot be reached, is named with the reason.
        QString createError;
        // The reason create gives is dropped; if create also fails, open's reason is reported.
        to = Database::create(address, &createError);
        if (!to)
            return fail(Failed,
                        QStringLiteral("Unable to open database %1: %2").arg(Database::displayName(address), error));
        out() << "Made the Berthwise tables in " << Database::displayName(address) << ".\n";
    }

    MarinaCopy::Report report;
    Progress progress;
    bool copied = false;
    {
        // The block limits the progress display to the copy itself, before any result line is
        // written.
        const TerminalProgress shown(progress);
        copied = MarinaCopy::copy(*from, *to, &report, &error, &progress);
    }
    if (!copied)
        return fail(Failed, QStringLiteral("Nothing was copied to %1. %2").arg(Database::displayName(address), error));
    out() << "Copied " << file << " to " << Database::displayName(address) << ":\n";
    // Table names are padded to 14 characters, left-aligned, and the width is reset to 0 before
    // the count, e.g. "bookings" followed by "1 row".
    for (const auto& [table, rows] : report.rows)
        out() << "  " << qSetFieldWidth(14) << Qt::left << table << qSetFieldWidth(0) << rows
              << (rows == 1 ? " row\n" : " rows\n");
    return Done;
}
} // namespace

int main(int argc, char* argv[]) {
    Startup::PrepareProcess();
    QCoreApplication app(argc, argv);
    // Installed right after the application is made, so later SQL driver notes go through
    // quietNotes.
    qInstallMessageHandler(quietNotes);
    QCoreApplication::setApplicationName(QStringLiteral("berthwise-admin"));

    QCommandLineParser parser;
    // The description is set before the settings dispatch, but only this parser's --help prints
    // it.
    parser.setApplicationDescription(
        QString::fromLatin1(kDescription).arg(QString::fromLatin1(SettingsCommand::kHelp)));
    // settings is handed over before this parser runs, so its own arguments (--db, values starting
    // with a dash) never reach this parser.
    if (app.arguments().value(1) == QLatin1String("settings"))
        return SettingsCommand::run(app.arguments().mid(2));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("init, copy or upgrade"));
    parser.addPositionalArgument(QStringLiteral("arguments"), QStringLiteral("[FILE] ADDRESS"));

    // Any unknown option, e.g. --db here, fails as a usage error.
    if (!parser.parse(app.arguments()))
        return fail(Usage, parser.errorText() + QStringLiteral(" (--help explains the arguments)"));
    if (parser.isSet(help)) {
        out() << parser.helpText();
        return Done;
    }
    if (parser.isSet(version)) {
        out() << QCoreApplication::applicationName() << ' ' << ProductInfo::VersionNumber << '\n';
        return Done;
    }
    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    // Gives an empty string for a server address, or the message to print otherwise.
    const auto needsServer = [](const QString& address) {
        return Database::isServerAddress(address)
                   ? QString()
                   : QStringLiteral("\"%1\" is no server address; write postgresql://user@host/database")
                         .arg(Database::displayName(address));
    };
    if (command == QLatin1String("init")) {
        if (args.size() != 2)
            return fail(Usage, QStringLiteral("init takes one argument: postgresql://user@host/database"));
        if (const QString wrong = needsServer(args.at(1)); !wrong.isEmpty())
            return fail(Usage, wrong);
        return init(args.at(1));
    }
    if (command == QLatin1String("copy")) {
        if (args.size() != 3)
            return fail(Usage, QStringLiteral("copy takes two arguments: the db.mdb file and "
                                              "postgresql://user@host/database"));
        // Catches the two arguments given the wrong way round before the server check of the
        // second.
        if (Database::isServerAddress(args.at(1)))
            return fail(Usage, QStringLiteral("copy takes the db.mdb file first, then the server address"));
        if (const QString wrong = needsServer(args.at(2)); !wrong.isEmpty())
            return fail(Usage, wrong);
        return copy(args.at(1), args.at(2));
    }
    if (command == QLatin1String("upgrade")) {
        // upgrade also accepts a file or folder, so needsServer is not applied to its argument.
        if (args.size() != 2)
            return fail(Usage, QStringLiteral("upgrade takes one argument: postgresql://user@host/database"));
        QString error;
        const int status = AdminUpgrade::run(args.at(1), out(), &error);
        // A failure's status (1) passes through fail, which prints the error.
        return status == Done ? Done : fail(status, error);
    }
    // No command given at all gets its own message, naming the commands.
    if (command.isEmpty())
        return fail(Usage, QStringLiteral("name a command: init, copy or upgrade (--help explains them)"));
    return fail(Usage, QStringLiteral("unknown command \"%1\": init, copy or upgrade").arg(command));
}
