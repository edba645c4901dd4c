/*
 * Each call either opens a real dialog or, in test mode, answers from a queue filled by
 * setNextFileName and setNextCancel, recording the caption, suggested name and filter for the
 * last* getters. One shared static state holds the mode, the queue and those last values for every
 * call. setTestMode empties the queue, so names must be queued after it. getSaveFile builds a save
 * dialog from a SaveRequest and returns the name and the index of the chosen filter.
 */
#include "platform/ui/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QTimer>

namespace {
struct FileDialogState {
    bool testMode = false;
    QList<QString> answers;
    QString caption, suggested, filter;
    FileDialog::SaveRequest saveRequest;
};
// A function-local static, built on first use and shared by every caller.
FileDialogState& state() {
    static FileDialogState s;
    return s;
}

QString answerFor(const QString& caption, const QString& suggested, const QString& filter) {
    FileDialogState& s = state();
    s.caption = caption;
    s.suggested = suggested;
    s.filter = filter;
    // Answers are taken first in, first out, and an empty queue answers as Cancel: after
    // setNextFileName("a") and setNextCancel(), the first call gets "a" and the second gets an
    // empty name.
    return s.answers.isEmpty() ? QString() : s.answers.takeFirst();
}
} // namespace

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                                    const QString& filter) {
    if (state().testMode)
        return answerFor(caption, fileName, filter);
    return QFileDialog::getSaveFileName(parent, caption, fileName, filter);
}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) {
    if (state().testMode)
        return answerFor(caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

FileDialog::SaveAnswer FileDialog::getSaveFile(QWidget* parent, const SaveRequest& request) {
    SaveAnswer answer;
    if (state().testMode) {
        // The whole request is kept so a test can call its placement itself.
        state().saveRequest = request;
        // Filters are joined with ";;" as in the toolkit's filter string, so lastFilter reads the
        // same as after getSaveFileName.
        answer.fileName = answerFor(request.caption, request.fileName, request.filters.join(QStringLiteral(";;")));
        // As the real dialog does: the default suffix goes onto a name typed without one.
        if (!answer.fileName.isEmpty() && !request.defaultSuffix.isEmpty() &&
            QFileInfo(answer.fileName).suffix().isEmpty())
            answer.fileName += QLatin1Char('.') + request.defaultSuffix;
        // Test mode reports the preselected filter as the one chosen, or -1 on cancel.
        answer.selectedFilter = answer.fileName.isEmpty() ? -1 : request.selectedFilter;
        return answer;
    }

    QFileDialog dialog(parent, request.caption, request.directory, request.filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // confirmOverwrite false turns the overwrite question off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    // An index outside the filter list is ignored and the toolkit's own first entry stays
    // selected.
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.selectedFilter));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (request.placement) {
        // A dialog of the system's own cannot be placed; the toolkit's can.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.adjustSize();
        // Without a parent the primary screen is used; with no screen at all the dialog is left
        // where the toolkit puts it.
        QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->geometry();
            const auto place = [&dialog, &request, area] {
                // placement gives an offset within the screen, added to the screen's top-left: on
                // a screen at (1920,0), an offset of (100,50) puts the frame at (2020,50).
                dialog.move(area.topLeft() + request.placement(dialog.frameGeometry().size(), area.size()));
            };
            place();
            // The window frame's size is known only once the dialog is shown: place it again then.
            QTimer::singleShot(0, &dialog, place);
        }
    }
    // A cancel, or an accept with no file, returns the default answer: an empty name and -1.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return answer;
    answer.fileName = dialog.selectedFiles().constFirst();
    // indexOf gives -1 when the chosen filter text is not one of the request's entries.
    answer.selectedFilter = int(request.filters.indexOf(dialog.selectedNameFilter()));
    return answer;
}

FileDialog::SaveRequest FileDialog::lastSaveRequest() {
    return state().saveRequest;
}

void FileDialog::setTestMode(bool on) {
    // Switching the mode either way also clears any queued answers.
    state().testMode = on;
    state().answers.clear();
}
void FileDialog::setNextFileName(const QString& path) {
    state().answers.append(path);
}
void FileDialog::setNextCancel() {
    // The empty name is the queue's Cancel marker.
    state().answers.append(QString());
}
QString FileDialog::lastCaption() {
    return state().caption;
}
QString FileDialog::lastSuggestedName() {
    return state().suggested;
}
QString FileDialog::lastFilter() {
    return state().filter;
}
