/*
 * One help window is kept at a time behind a guarded static pointer. Opening help again reuses and
 * raises that window. It deletes itself when closed, which clears the pointer, so the next call
 * builds a new one. Context numbers map to pages under the folder set by setHelpFolder. In
 * Desktop's test mode each call only records a line.
 */
#include "platform/ui/Help.h"

#include "platform/Desktop.h"
#include "platform/ui/HelpWindow.h"

#include <QDir>
#include <QPointer>

namespace {
QString& folderRef() {
    static QString folder;
    return folder;
}

// A QPointer turns null once the window is deleted, so a closed window is never reused.
QPointer<HelpWindow>& window() {
    static QPointer<HelpWindow> w;
    return w;
}

HelpWindow* openWindow(QWidget* owner) {
    if (!window()) {
        // The owner counts only when the window is first built; later owners are ignored while it
        // stays open.
        window() = new HelpWindow(owner);
        window()->setAttribute(Qt::WA_DeleteOnClose);
    }
    window()->show();
    window()->raise();
    window()->activateWindow();
    return window();
}
} // namespace

void Help::setHelpFolder(const QString& folder) {
    folderRef() = folder;
}
QString Help::helpFolder() {
    return folderRef();
}

QString Help::pageForContext(int context) {
    switch (context) {
    // Only context 3 has a page of its own; every other number opens index.html.
    case 3:
        return QDir(helpFolder()).filePath("tutorial.html");
    default:
        return QDir(helpFolder()).filePath("index.html");
    }
}

void Help::showContext(QWidget* owner, int context) {
    if (Desktop::testMode()) {
        Desktop::record(QStringLiteral("help context %1").arg(context));
        return;
    }
    openWindow(owner)->openPage(pageForContext(context));
}

void Help::showContextThen(QWidget* owner, int context, const std::function<void()>& closed) {
    showContext(owner, context);
    // Test mode, or a window that did not open, runs `closed` at once.
    if (Desktop::testMode() || !window()) {
        closed();
        return;
    }
    // Queued: the next window is not opened from inside the help window's deletion.
    QObject::connect(window(), &QObject::destroyed, owner, closed, Qt::QueuedConnection);
}

void Help::showIndex(QWidget* owner) {
    if (Desktop::testMode()) {
        Desktop::record(QStringLiteral("help index"));
        return;
    }
    HelpWindow* w = openWindow(owner);
    // Index and search open the contents page first, then switch the window to tab 0 or tab 1.
    w->openPage(pageForContext(1));
    w->showTab(0);
}

void Help::showSearch(QWidget* owner) {
    if (Desktop::testMode()) {
        Desktop::record(QStringLiteral("help search"));
        return;
    }
    HelpWindow* w = openWindow(owner);
    w->openPage(pageForContext(1));
    w->showTab(1);
    w->focusSearch();
}
