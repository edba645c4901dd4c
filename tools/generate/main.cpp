// Writes a generated marina into a new database file, for trying the program on realistic data.
//   bw_generate [--slips N] [--customers N] [--bookings N] [--seed N] [--from yyyy-MM-dd]
//               [--years N] [--year-stays N] [--long-stay-years N] [--force] path/to/db.mdb
#include "MarinaGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

// Parses the options into a MarinaPlan, clears the target path, then calls GenerateMarina. Exit
// codes are 0 on success or --help, 2 on bad usage, and 1 when the file cannot be removed or
// generation fails.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString usage =
        QStringLiteral("usage: bw_generate [--slips N] [--customers N] [--bookings N] [--seed N] [--from yyyy-MM-dd]\n"
                       "                   [--years N] [--year-stays N] [--long-stay-years N] [--force]\n"
                       "                   path/to/db.mdb\n");
    MarinaPlan plan;
    QString path;
    bool force = false;
    // mid(1) drops the program name, so the loop sees only the user's arguments.
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--force")) {
            force = true;
            continue;
        }
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            out << usage;
            return 0;
        }
        // A word not starting with "--" is taken as the database path; a second such word is a
        // usage error, so only one path is accepted.
        if (!arg.startsWith(QLatin1String("--"))) {
            if (!path.isEmpty()) {
                err << usage;
                return 2;
            }
            path = arg;
            continue;
        }
        // Each remaining option takes its value from the next argument, so "--seed" given last
        // stops here rather than reading past the end.
        if (i + 1 >= args.size()) {
            err << "bw_generate: " << arg << " needs a value\n" << usage;
            return 2;
        }
        // The pre-increment consumes the value, so the loop resumes at the following option.
        const QString value = args.at(++i);
        bool ok = true;
        // toInt and toUInt clear ok on text that is not a number, e.g. "--slips ten", which is
        // then reported below.
        if (arg == QLatin1String("--slips"))
            plan.slips = value.toInt(&ok);
        else if (arg == QLatin1String("--customers"))
            plan.customers = value.toInt(&ok);
        else if (arg == QLatin1String("--bookings"))
            plan.bookings = value.toInt(&ok);
        else if (arg == QLatin1String("--seed"))
            plan.seed = value.toUInt(&ok);
        else if (arg == QLatin1String("--years"))
            plan.years = value.toInt(&ok);
        else if (arg == QLatin1String("--year-stays"))
            plan.yearStays = value.toInt(&ok);
        else if (arg == QLatin1String("--long-stay-years"))
            plan.longStayYears = value.toInt(&ok);
        else if (arg == QLatin1String("--from")) {
            // Qt::ISODate expects yyyy-MM-dd; unparseable text or an impossible date such as
            // 2024-02-30 gives an invalid QDate, reported as a bad value.
            plan.firstDay = QDate::fromString(value, Qt::ISODate);
            ok = plan.firstDay.isValid();
        } else {
            err << "bw_generate: unknown option " << arg << "\n" << usage;
            return 2;
        }
        if (!ok) {
            err << "bw_generate: " << arg << " does not take " << value << "\n";
            return 2;
        }
    }
    if (path.isEmpty()) {
        err << usage;
        return 2;
    }
    // GenerateMarina requires that dbPath not exist, so an existing file is either refused or,
    // with --force, removed first.
    if (QFileInfo::exists(path)) {
        if (!force) {
            err << "bw_generate: " << path << " already exists (--force replaces it)\n";
            return 1;
        }
        if (!QFile::remove(path)) {
            err << "bw_generate: cannot remove " << path << "\n";
            return 1;
        }
    }
    // The timer covers only generation, not parsing or removal.
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!GenerateMarina(path, plan, &error)) {
        err << "bw_generate: " << error << "\n";
        return 1;
    }
    // The counts printed come from the plan as requested, not read back from the written file.
    out << "Wrote " << plan.slips << " slips, " << plan.customers << " customers and " << plan.bookings
        << " bookings to " << path << " in " << timer.elapsed() << " ms\n";
    return 0;
}
