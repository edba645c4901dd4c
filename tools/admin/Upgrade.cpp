/*
 * Upgrades one book in place to the program's current format version. It resolves a server
 * address, a db.mdb file or its folder, reads the book's stored version, and refuses a newer book
 * or does nothing to a current one. Otherwise SchemaUpgrade performs the steps and each step's
 * line is printed. It returns 0 or 1 and puts the failure reason in error.
 */
#include "Upgrade.h"

#include "data/Database.h"
#include "data/SchemaUpgrade.h"

#include <QDir>
#include <QFileInfo>

namespace AdminUpgrade {
int run(const QString& location, QTextStream& out, QString* error) {
    QString path = location;
    // A folder means the db.mdb inside it, e.g. "C:/Marina" becomes "C:/Marina/db.mdb".
    if (!Database::isServerAddress(path) && QFileInfo(path).isDir())
        path = QDir(path).filePath(QStringLiteral("db.mdb"));
    const QString name = Database::isServerAddress(path) ? Database::displayName(path) : QDir::toNativeSeparators(path);
    QString detail;
    std::unique_ptr<Database> db = Database::openForUpgrade(path, &detail);
    int from = 0;
    // Failing to open the book and failing to read its version give the same message.
    if (!db || !SchemaUpgrade::readVersion(*db, &from, &detail)) {
        *error = QStringLiteral("Unable to open database %1: %2").arg(name, detail);
        return 1;
    }
    const int to = SchemaUpgrade::currentVersion();
    // A book written by a newer program is refused, not downgraded.
    if (from > to) {
        *error = QStringLiteral("%1 is in format version %2, newer than this program's %3: update Berthwise on this "
                                "machine first.")
                     .arg(name)
                     .arg(from)
                     .arg(to);
        return 1;
    }
    if (from == to) {
        out << name << " is in format version " << to << " already; nothing to do.\n";
        return 0;
    }
    QStringList done;
    // On failure the book stays at version from, and detail says why.
    if (!SchemaUpgrade::bringUpToDate(*db, &detail, &done)) {
        *error = QStringLiteral("%1 was left as it was (format version %2). %3").arg(name).arg(from).arg(detail);
        return 1;
    }
    out << "Upgraded " << name << " from format version " << from << " to " << to << ":\n";
    for (const QString& line : done)
        out << "  " << line << '\n';
    return 0;
}
} // namespace AdminUpgrade
