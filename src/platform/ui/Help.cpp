#include "platform/ui/Help.h"

#include "platform/ProgramTitle.h"

#include "platform/Desktop.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QString& folderRef() {
    static QString folder;
    return folder;
}

QString pageTitle(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QFileInfo(path).baseName();
    const QString html = QString::fromUtf8(f.readAll());
    const QRegularExpressionMatch m = QRegularExpression("<title>(.*?)</title>").match(html);
    return m.hasMatch() ? m.captured(1) : QFileInfo(path).baseName();
}

// One help window for the whole program; it is raised again when already open.
class HelpWindow : public QDialog {
public:
    explicit HelpWindow(QWidget* owner) : QDialog(owner) {
        setObjectName("frmHelp");
        setWindowTitle(ProgramTitle + QStringLiteral(" Help"));
        resize(860, 600);
        auto* layout = new QHBoxLayout(this);
        tabs = new QTabWidget(this);
        tabs->setObjectName("tabHelp");
        tabs->setMaximumWidth(260);

        auto* indexPage = new QWidget(tabs);
        auto* indexLayout = new QVBoxLayout(indexPage);
        indexList = new QListWidget(indexPage);
        indexList->setObjectName("lstHelpIndex");
        indexLayout->addWidget(indexList);
        tabs->addTab(indexPage, QStringLiteral("Index"));

        auto* searchPage = new QWidget(tabs);
        auto* searchLayout = new QVBoxLayout(searchPage);
        searchBox = new QLineEdit(searchPage);
        searchBox->setObjectName("txtHelpSearch");
        searchBox->setPlaceholderText(QStringLiteral("Type a word to find"));
        searchResults = new QListWidget(searchPage);
        searchResults->setObjectName("lstHelpSearch");
        searchLayout->addWidget(searchBox);
        searchLayout->addWidget(searchResults);
        tabs->addTab(searchPage, QStringLiteral("Search"));

        browser = new QTextBrowser(this);
        browser->setObjectName("helpBrowser");
        browser->setOpenExternalLinks(true);
        layout->addWidget(tabs);
        layout->addWidget(browser, 1);

        QDir dir(Help::helpFolder());
        for (const QString& name : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) {
            auto* item = new QListWidgetItem(pageTitle(dir.filePath(name)), indexList);
            item->setData(Qt::UserRole, dir.filePath(name));
        }
        indexList->sortItems();
        connect(indexList, &QListWidget::itemActivated, this, &HelpWindow::openItem);
        connect(indexList, &QListWidget::itemClicked, this, &HelpWindow::openItem);
        connect(searchResults, &QListWidget::itemActivated, this, &HelpWindow::openItem);
        connect(searchResults, &QListWidget::itemClicked, this, &HelpWindow::openItem);
        connect(searchBox, &QLineEdit::textChanged, this, &HelpWindow::search);
    }

    void openPage(const QString& path) { browser->setSource(QUrl::fromLocalFile(path)); }
    void showTab(int index) { tabs->setCurrentIndex(index); }
    void focusSearch() { searchBox->setFocus(); }

private:
    void openItem(QListWidgetItem* item) { openPage(item->data(Qt::UserRole).toString()); }

    void search(const QString& word) {
        searchResults->clear();
        if (word.trimmed().isEmpty())
            return;
        QDir dir(Help::helpFolder());
        for (const QString& name : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            QString text = QString::fromUtf8(f.readAll());
            text.remove(QRegularExpression("<[^>]*>"));
            if (text.contains(word.trimmed(), Qt::CaseInsensitive)) {
                auto* item = new QListWidgetItem(pageTitle(dir.filePath(name)), searchResults);
                item->setData(Qt::UserRole, dir.filePath(name));
            }
        }
    }

    QTabWidget* tabs;
    QListWidget* indexList;
    QLineEdit* searchBox;
    QListWidget* searchResults;
    QTextBrowser* browser;
};

QPointer<HelpWindow>& window() {
    static QPointer<HelpWindow> w;
    return w;
}

HelpWindow* openWindow(QWidget* owner) {
    if (!window()) {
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

void Help::showIndex(QWidget* owner) {
    if (Desktop::testMode()) {
        Desktop::record(QStringLiteral("help index"));
        return;
    }
    HelpWindow* w = openWindow(owner);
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
