#include "exports/ExportFile.h"

#include <QSaveFile>

bool ExportFile::write(const QString& fileName, const Writer& writer, QString* error) {
    QSaveFile file(fileName);
    // Without this a file that cannot take a temporary sibling (a read-only folder) would be
    // written in place, and a failure half-way would lose the old contents.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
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
    QString text = QStringLiteral("Unable to write to file ") + fileName + QLatin1Char('.');
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}
