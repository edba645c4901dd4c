#include "exports/ExportFile.h"

#include "data/Database.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QSaveFile>

bool ExportFile::write(const QString& fileName, const Writer& writer, QString* error) {
    // Choosing the marina's own database as the export file would replace every booking with text.
    if (Database::isOpenDatabaseFile(fileName)) {
        if (error)
            *error = QCoreApplication::translate("ExportFile", "That file is the marina's database.");
        return false;
    }
    QSaveFile file(fileName);
    // Never written in place (where no temporary sibling can be made): a failure half-way would
    // lose the old contents. This is the default; it is kept explicit because it matters here.
    file.setDirectWriteFallback(false);
    // Unbuffered: the writers hand over large blocks anyway, and a failure must show at the write
    // that fails. A failure while a buffer is flushed on commit is not reported by QSaveFile, which
    // would then replace the old file with a shortened one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // An export is drawn from the customer file: as private as the book, also where it replaces
    // a file that others could read.
    PrivateFiles::restrict(file);
    QString reason;
    if (!writer(file, &reason)) {
        file.cancelWriting();
        if (error)
            *error = reason;
        return false;
    }
    // The reason is read before commit(): afterwards the file reports no error.
    const QString pending = file.error() == QFileDevice::NoError ? QString() : file.errorString();
    if (!file.commit()) {
        if (error)
            *error = pending.isEmpty() ? file.errorString() : pending;
        return false;
    }
    return true;
}

QString ExportFile::failureMessage(const QString& fileName, const QString& reason) {
    QString text = QCoreApplication::translate("ExportFile", "Unable to write to file %1.").arg(fileName);
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}

bool ExportFile::writeAll(QIODevice& out, QByteArrayView bytes, QString* error) {
    while (!bytes.isEmpty()) {
        const qint64 written = out.write(bytes.data(), bytes.size());
        if (written <= 0) {
            if (error)
                *error = out.errorString();
            return false;
        }
        bytes = bytes.sliced(written);
    }
    return true;
}
