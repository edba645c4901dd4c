#include "exports/ui/ExportRun.h"

#include "context/AppContext.h"
#include "data/Database.h"
#include "exports/ExportFile.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/MessageBox.h"

#include <atomic>

namespace {
std::atomic<bool> cancelNextRun{false};
}

namespace ExportRun {
bool writeOrSay(AppContext& ctx, QWidget* parent, const QString& title, const QString& fileName, const Write& write) {
    const QString book = ctx.db().path();
    const bool cancelAtOnce = cancelNextRun.exchange(false);
    LongWork::Options options;
    options.title = title;
    options.label = title;
    QString reason;
    const LongWork::Outcome outcome = LongWork::run(
        parent, options,
        [&](Progress& progress, QString* error) {
            if (cancelAtOnce)
                progress.cancel();
            // Qt's connections belong to the thread that made them: this one is made, used and
            // closed here.
            const std::unique_ptr<Database> db = Database::openAnother(book, true, error);
            if (!db)
                return false;
            return ExportFile::write(
                fileName,
                [&](QIODevice& out, QString* e) {
                    if (!write(*db, out, e, &progress))
                        return false;
                    // A Cancel after the last row still keeps the old file; once the new one
                    // replaces it, the export has ended.
                    if (!progress.cancelled())
                        return true;
                    if (e)
                        *e = Progress::cancelledMessage();
                    return false;
                },
                error);
        },
        &reason);
    if (outcome == LongWork::Outcome::Failed)
        MessageBox::critical(parent, ExportFile::failureMessage(fileName, reason));
    return outcome == LongWork::Outcome::Done;
}

void cancelNext() {
    cancelNextRun = true;
}
} // namespace ExportRun
