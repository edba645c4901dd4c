#include "exports/MailingList.h"

#include "data/Database.h"
#include "exports/CsvText.h"
#include "exports/ExportFile.h"
#include "platform/Progress.h"

#include <QCoreApplication>
#include <QIODevice>

bool MailingList::write(const Database& db, QIODevice& out, QString* error, Progress* progress) {
    constexpr qsizetype kBlock = 64 * 1024;
    // The addresses come sorted, all at once after the sort: the stage says enough.
    if (progress)
        progress->setStage(QCoreApplication::translate("MailingList", "Writing the mailing list..."));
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
            // An address is typed text too: one that starts like a formula is made safe as in the
            // comma-separated exports.
            if (CsvText::startsLikeFormula(row.text(0)))
                block += '\'';
            block += row.text(0);
            if (block.size() >= kBlock) {
                flush();
                if (writeFailed || Progress::stopping(progress))
                    row.stop();
            }
        },
        &readError);
    if (!ok) {
        if (error)
            *error = readError;
        return false;
    }
    if (Progress::stopping(progress)) {
        if (error)
            *error = Progress::cancelledMessage();
        return false;
    }
    flush();
    if (writeFailed && error)
        *error = writeError;
    return !writeFailed;
}
