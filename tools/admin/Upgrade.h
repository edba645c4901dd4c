#pragma once

#include <QString>
#include <QTextStream>

// berthwise-admin upgrade LOCATION: brings a book (a server address, a db.mdb file or its folder)
// up to this program's format version in one transaction and says what it did. The exit status
// follows the tool's (0 done or nothing to do, 1 refused or failed).
namespace AdminUpgrade {
int run(const QString& location, QTextStream& out, QString* error);
} // namespace AdminUpgrade
