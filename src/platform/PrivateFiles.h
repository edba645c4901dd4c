#pragma once

#include <QString>

class QFileDevice;

// The book holds the customers' addresses and card numbers; every copy of it (the backups) and
// every file drawn from it (the exports) is readable by its owner only, as the book itself is:
// folders 0700, files 0600, whatever the umask says.
namespace PrivateFiles {
// Makes the folder (and any missing parents) and keeps the folder itself to its owner. False with
// the reason when it could not be made; a folder whose mode cannot be changed (a file system
// without modes) is no failure.
bool makeFolder(const QString& path, QString* error = nullptr);
// Makes a new, empty file readable and writable by its owner only; fails when the name is taken
// (so two writers never share a file).
bool createEmpty(const QString& path, QString* error = nullptr);
// Keeps an existing file (or an open one, e.g. a QSaveFile's temporary file) to its owner.
bool restrict(const QString& path);
bool restrict(QFileDevice& file);
} // namespace PrivateFiles
