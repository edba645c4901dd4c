#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

// Writes an export file whole: the text goes to a temporary file beside it, which replaces the
// old file only when everything was written. On any failure the old file stays as it was.
class ExportFile {
public:
    using Writer = std::function<bool(QIODevice& out, QString* error)>;

    // The name is taken literally (a name such as "*.txt" is one file); a name without a folder
    // is in the current folder. On failure, error holds the reason of the engine or the system.
    static bool write(const QString& fileName, const Writer& writer, QString* error = nullptr);

    // Writes the whole block, going on after a short write, so that a full disk or a file size
    // limit shows as an error with the system's reason instead of a silently shortened file.
    static bool writeAll(QIODevice& out, QByteArrayView bytes, QString* error = nullptr);

    // "Unable to write to file " + name + "." and, on a line of its own, the reason.
    static QString failureMessage(const QString& fileName, const QString& reason);
};
