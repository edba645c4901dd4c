/*
 * Turns the caller's in-out arguments into one request to the toolkit save dialog, and its answer
 * back into them. The filter text becomes the dialog's filter list, and a placement callback lets
 * SaveDialogPosition choose where the dialog opens.
 */
#include "exports/ui/SaveDialog.h"

#include "exports/SaveDialogFilter.h"
#include "exports/SaveDialogPosition.h"
#include "platform/ui/FileDialog.h"

#include <QFileInfo>

bool ShowSaveDialog(QString& fileName, QString& fileTitle, QString& filter, int& filterIndex,
                    const QString& initialFolder, const QString& title, const QString& defaultExtension, QWidget* owner,
                    int& flags, int positionCode) {
    const QString filterList = SaveDialogFilter::FilterList(filter);
    FileDialog::SaveRequest request;
    request.caption = title;
    request.fileName = fileName;
    request.directory = initialFolder;
    request.filters = SaveDialogFilter::DialogFilters(filterList);
    // The caller counts entries from 1 and the dialog from 0, so filterIndex 2 preselects the
    // dialog's entry 1.
    request.selectedFilter = filterIndex - 1;
    request.defaultSuffix = defaultExtension.startsWith(QLatin1Char('.')) ? defaultExtension.mid(1) : defaultExtension;
    request.confirmOverwrite = false;
    request.placement = [positionCode](const QSize& dialog, const QSize& screen) {
        return SaveDialogPosition::topLeft(positionCode, screen, dialog);
    };

    const FileDialog::SaveAnswer answer = FileDialog::getSaveFile(owner, request);
    // An empty name in the answer counts as Cancel, which clears every output.
    if (answer.fileName.isEmpty()) {
        fileName.clear();
        fileTitle.clear();
        filter.clear();
        filterIndex = 0;
        flags = 0;
        return false;
    }
    fileName = answer.fileName;
    fileTitle = QFileInfo(answer.fileName).fileName();
    filterIndex = answer.selectedFilter + 1;
    filter = SaveDialogFilter::GetFilterPair(filterList, filterIndex);
    flags = kSaveDialogFlags;
    return true;
}
