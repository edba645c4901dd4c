#pragma once

#include <QString>

#include <functional>

class AppContext;
class Database;
class Progress;
class QIODevice;
class QWidget;

// Writes one export file off the window's thread: the work reads the book on a connection of its
// own and the window goes on drawing, with a progress window (and Cancel) once it takes more than
// a moment. The file is replaced whole; after a failure the operator is told why, after Cancel
// nothing is said, and either way the old file stays as it was.
namespace ExportRun {
using Write = std::function<bool(const Database& db, QIODevice& out, QString* error, Progress* progress)>;

// `title` names the command in the progress window. Returns whether the file was written.
bool writeOrSay(AppContext& ctx, QWidget* parent, const QString& title, const QString& fileName, const Write& write);

// For tests: the next export is cancelled before it writes its first row, as if the operator had
// pressed Cancel at once.
void cancelNext();
} // namespace ExportRun
