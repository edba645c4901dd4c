#include "exports/ui/ExportCommands.h"

#include "context/AppContext.h"
#include "exports/CsvExporter.h"
#include "exports/ExportFile.h"
#include "exports/ui/ExportRun.h"
#include "exports/ui/MailListWizard.h"
#include "exports/ui/SaveDialog.h"
#include "platform/Clock.h"
#include "platform/ui/FileDialog.h"

#include <QCoreApplication>

namespace {
// The dialog of Export Customers and Export Today's Reservations: CSV or text, the name used
// exactly as typed (no extension added), and a question before an existing file is replaced.
QString askCsvOrText(QWidget* parent) {
    FileDialog::SaveRequest request;
    request.filters = QStringList{QStringLiteral("CSV (*.csv)"),
                                  QCoreApplication::translate("ExportCommands", "Text documents (*.txt)")};
    request.selectedFilter = 0;
    request.confirmOverwrite = true;
    return FileDialog::getSaveFile(parent, request).fileName;
}
} // namespace

namespace ExportCommands {
void ExportCustomers(AppContext& ctx, QWidget* parent) {
    const QString name = askCsvOrText(parent);
    if (name.isEmpty())
        return;
    ExportRun::writeOrSay(ctx, parent, QCoreApplication::translate("ExportCommands", "Export Customers"), name,
                          &CsvExporter::writeCustomers);
}

void ExportReservations(AppContext& ctx, QWidget* parent) {
    QString fileName, fileTitle;
    QString filter = QStringLiteral("CSV(*.CSV)|*.CSV");
    int filterIndex = 1;
    int flags = 0;
    // Position code 0: the top left corner of the screen; no question before a file is replaced.
    if (!ShowSaveDialog(fileName, fileTitle, filter, filterIndex, QString(), QString(), QStringLiteral(".csv"), nullptr,
                        flags, 0))
        return;
    ExportRun::writeOrSay(ctx, parent, QCoreApplication::translate("ExportCommands", "Export Reservations"), fileName,
                          &CsvExporter::writeReservations);
}

void ExportTodaysReservations(AppContext& ctx, QWidget* parent) {
    const QString name = askCsvOrText(parent);
    if (name.isEmpty())
        return;
    const QDate today = Clock::today();
    ExportRun::writeOrSay(ctx, parent, QCoreApplication::translate("ExportCommands", "Export Today's Reservations"),
                          name, [today](const Database& db, QIODevice& out, QString* error, Progress* progress) {
                              return CsvExporter::writeTodaysReservations(db, today, out, error, progress);
                          });
}

void MailListWizard(AppContext& ctx, QWidget* parent) {
    ::MailListWizard(ctx, parent).Run();
}
} // namespace ExportCommands
