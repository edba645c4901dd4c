// Writes an empty Berthwise database (the five tables, the settings row, the indexes).
// With --if-missing an existing file keeps its rows and is brought up to the present schema.
#include "data/Database.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool ifMissing = args.removeAll(QStringLiteral("--if-missing")) > 0;
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: bw_makedb [--if-missing] path/to/db.mdb\n";
        return 2;
    }
    const QString path = args.first();
    if (QFileInfo::exists(path)) {
        if (ifMissing) {
            // The db.mdb beside a program run from its build folder holds what was entered there
            // and is kept; opening it brings an older one up to this schema (after a copy into its
            // backups folder), so the book beside the program is always one any tool can read.
            QString error;
            if (!Database::open(path, &error))
                err << "bw_makedb: " << path << " left as it is: " << error << "\n";
            return 0;
        }
        err << "bw_makedb: " << path << " already exists\n";
        return 1;
    }
    QString error;
    if (!Database::create(path, &error)) {
        err << "bw_makedb: " << error << "\n";
        return 1;
    }
    return 0;
}
