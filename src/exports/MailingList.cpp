#include "exports/MailingList.h"

#include "data/Database.h"
#include "exports/ExportFile.h"

#include <QIODevice>

bool MailingList::write(const Database& db, QIODevice& out, QString* error) {
    constexpr qsizetype kBlock = 64 * 1024;
    QByteArray block;
    bool first = true;
    bool writeFailed = false;
    QString writeError;
    const auto flush = [&] {
        if (!writeFailed && !ExportFile::writeAll(out, block, &writeError))
            writeFailed = true;
        block.clear();
    };
    QString readError;
    const bool ok = db.forEachRow(
        QStringLiteral("SELECT email FROM customer WHERE email<>'' AND email IS NOT NULL ORDER BY email"), {},
        [&](const RowView& row) {
            if (!first)
                block += ", ";
            first = false;
            block += row.text(0);
            if (block.size() >= kBlock)
                flush();
        },
        &readError);
    if (!ok) {
        if (error)
            *error = readError;
        return false;
    }
    flush();
    if (writeFailed && error)
        *error = writeError;
    return !writeFailed;
}
