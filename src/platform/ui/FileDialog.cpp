#include "platform/ui/FileDialog.h"

#include <QFileDialog>
#include <QList>

namespace {
struct FileDialogState {
    bool testMode = false;
    QList<QString> answers;
    QString caption, suggested, filter;
};
FileDialogState& state() {
    static FileDialogState s;
    return s;
}

QString answerFor(const QString& caption, const QString& suggested, const QString& filter) {
    FileDialogState& s = state();
    s.caption = caption;
    s.suggested = suggested;
    s.filter = filter;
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

void FileDialog::setTestMode(bool on) {
    state().testMode = on;
    state().answers.clear();
}
void FileDialog::setNextFileName(const QString& path) {
    state().answers.append(path);
}
void FileDialog::setNextCancel() {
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
