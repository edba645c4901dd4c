// Writes one of the program's exports without opening a window, for scheduled exports (cron,
// backups to a spreadsheet). Uses the program's exporters and, without --db, the program's own
// database setting, so the file is the one the File menu would write.
#include "ancillary/ProductInfo.h"
#include "context/SettingsStore.h"
#include "data/Database.h"
#include "exports/CsvExporter.h"
#include "exports/ExportFile.h"
#include "exports/MailingList.h"
#include "platform/Clock.h"
#include "platform/Progress.h"
#include "platform/TerminalProgress.h"
#include "shell/CleanCheck.h"
#include "shell/DatabaseLocation.h"
#include "shell/Startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {
// Exit statuses of the tool; every early return in main uses one of them, and kDescription lists
// them for the help text.
enum ExitCode { Done = 0, Failed = 1, Usage = 2 };

// Becomes the description that parser.helpText() prints under --help; it is read with fromLatin1,
// so its text has to stay within Latin-1.
const char* const kDescription =
    "Writes an export of a Berthwise marina to a file.\n"
    "\n"
    "Kinds:\n"
    "  customers      every customer (the File menu's Export Customers)\n"
    "  reservations   every booking with its customer (Export Reservations)\n"
    "  today          the booked slips of the stays touching today (Export Today's Reservations)\n"
    "  mailing-list   every customer e-mail address, ascending, joined by \", \"\n"
    "\n"
    "--db takes a db.mdb, its folder, or a server address (postgresql://user@host/database).\n"
    "Without --db the database is the one the program opens: the server of its DBServer setting,\n"
    "else db.mdb in the folder of its DBPath setting,\n"
    "else db.mdb beside the program, else db.mdb in the user's data folder\n"
    "($XDG_DATA_HOME/Berthwise, or ~/.local/share/Berthwise).\n"
    "The file is replaced whole, or left as it was when anything fails.\n"
    "Dates and amounts follow the locale of the environment (LANG, LC_ALL).\n"
    "On a terminal, a line on standard error shows how far the export is.\n"
    "\n"
    "Exit status: 0 written; 1 the settings file (Moorwell.conf) or the database could not be read, or\n"
    "the file could not be written; 2 wrong arguments.";

// Prints the reason to standard error behind the tool's name and hands the code back, so each
// failing branch of main is a single `return fail(...)`.
int fail(int code, const QString& reason) {
    QTextStream(stderr) << "berthwise-export: " << reason << '\n';
    return code;
}

} // namespace

// All argument checks (help, version, kind, --out) come before the settings or the database are
// touched, so a wrong command line exits with Usage (2) without reading anything.
int main(int argc, char* argv[]) {
    Startup::PrepareProcess();
    QCoreApplication app(argc, argv);
    // This name is what --version prints ahead of the version number.
    QCoreApplication::setApplicationName(QStringLiteral("berthwise-export"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    // Declared as a plain option, so the branch below decides that --help goes to standard output
    // and exits with Done.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version."));
    const QCommandLineOption db(QStringLiteral("db"),
                                QStringLiteral("The database: a folder holding db.mdb, or the file itself."),
                                QStringLiteral("FOLDER_OR_FILE"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The file to write."), QStringLiteral("FILE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(db);
    parser.addOption(out);
    parser.addPositionalArgument(QStringLiteral("kind"),
                                 QStringLiteral("customers, reservations, today or mailing-list"));

    // parse() returns false on unknown options or missing values and leaves the exit to this
    // branch, which turns it into Usage (2).
    if (!parser.parse(app.arguments()))
        return fail(Usage, parser.errorText() + QStringLiteral(" (--help explains the arguments)"));
    if (parser.isSet(help)) {
        QTextStream(stdout) << parser.helpText();
        return Done;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << QCoreApplication::applicationName() << ' ' << ProductInfo::VersionNumber << '\n';
        return Done;
    }
    // Exactly one kind is accepted: no kind, or "customers today", both exit with Usage.
    const QStringList kinds = parser.positionalArguments();
    if (kinds.size() != 1)
        return fail(Usage, QStringLiteral("name one kind: customers, reservations, today or mailing-list"));
    const QString kind = kinds.constFirst();
    // The writer lambdas capture database and progress by reference; database is still empty here
    // and is only set once the open succeeds, so the writer must not run before that.
    ExportFile::Writer writer;
    std::unique_ptr<Database> database;
    Progress progress;
    // Matching is exact and case-sensitive: "Customers" falls through to the unknown-kind branch.
    if (kind == QLatin1String("customers"))
        writer = [&](QIODevice& o, QString* e) { return CsvExporter::writeCustomers(*database, o, e, &progress); };
    else if (kind == QLatin1String("reservations"))
        writer = [&](QIODevice& o, QString* e) { return CsvExporter::writeReservations(*database, o, e, &progress); };
    else if (kind == QLatin1String("today"))
        writer = [&](QIODevice& o, QString* e) {
            // Clock::today() is read when the writer runs, not when the kind is chosen.
            return CsvExporter::writeTodaysReservations(*database, Clock::today(), o, e, &progress);
        };
    else if (kind == QLatin1String("mailing-list"))
        writer = [&](QIODevice& o, QString* e) { return MailingList::write(*database, o, e, &progress); };
    else
        return fail(Usage,
                    QStringLiteral("unknown kind \"%1\": customers, reservations, today or mailing-list").arg(kind));
    // An empty value, as in --out "", counts as missing.
    if (!parser.isSet(out) || parser.value(out).isEmpty())
        return fail(Usage, QStringLiteral("--out FILE is missing"));

    QString error;
    // A settings failure exits with Failed (1) before any database path is worked out.
    SettingsStore settings;
    if (!Startup::CheckSettings(settings, &error, Startup::SettingsReader::Tool))
        return fail(Failed, error);
    // An absent --db reaches ForTool as empty text, together with the folder the tool runs from.
    const QString path = DatabaseLocation::ForTool(parser.value(db), QCoreApplication::applicationDirPath());
    // The checks that read the whole file are left out for a file unchanged since they last passed.
    database = CleanCheck::open(settings, path, &error);
    // The message names the database through Database::displayName(path) rather than the raw path.
    if (!database)
        return fail(Failed, QStringLiteral("Unable to open database %1: %2").arg(Database::displayName(path), error));

    const QString file = parser.value(out);
    // The inner block ends the TerminalProgress before the result is reported, so any failure text
    // is printed after it is gone.
    bool written = false;
    {
        // Watches the same Progress object that every writer lambda hands to its exporter.
        const TerminalProgress shown(progress);
        written = ExportFile::write(file, writer, &error);
    }
    // The message is ExportFile's own wording for the file, followed by the error text the write
    // left in `error`.
    if (!written)
        return fail(Failed, ExportFile::failureMessage(file, QString()) + QLatin1Char(' ') + error);
    return Done;
}
