#include "platform/ui/HelpWindow.h"

#include "platform/ProgramTitle.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Help.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QString pageTitle(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QFileInfo(path).baseName();
    const QString html = QString::fromUtf8(f.readAll());
    const QRegularExpressionMatch m = QRegularExpression("<title>(.*?)</title>").match(html);
    return m.hasMatch() ? m.captured(1) : QFileInfo(path).baseName();
}
} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner) {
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
    Accessibility::setName(indexList, QStringLiteral("Help pages"), QStringLiteral("Press Enter to open a page."));
    tabs->addTab(indexPage, QStringLiteral("&Index"));

    auto* searchPage = new QWidget(tabs);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchBox = new QLineEdit(searchPage);
    searchBox->setObjectName("txtHelpSearch");
    searchBox->setPlaceholderText(QStringLiteral("Type a word to find"));
    searchResults = new QListWidget(searchPage);
    searchResults->setObjectName("lstHelpSearch");
    Accessibility::setName(searchBox, QStringLiteral("Search the help"),
                           QStringLiteral("The pages holding the word are listed below."));
    Accessibility::setName(searchResults, QStringLiteral("Pages found"), QStringLiteral("Press Enter to open a page."));
    searchLayout->addWidget(searchBox);
    searchLayout->addWidget(searchResults);
    tabs->addTab(searchPage, QStringLiteral("&Search"));

    browser = new QTextBrowser(this);
    browser->setObjectName("helpBrowser");
    browser->setOpenExternalLinks(true);
    Accessibility::setName(browser, QStringLiteral("Help page"));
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

void HelpWindow::openPage(const QString& path) {
    browser->setSource(QUrl::fromLocalFile(path));
}

void HelpWindow::showTab(int index) {
    tabs->setCurrentIndex(index);
}

void HelpWindow::focusSearch() {
    searchBox->setFocus();
}

void HelpWindow::openItem(QListWidgetItem* item) {
    openPage(item->data(Qt::UserRole).toString());
}

void HelpWindow::search(const QString& word) {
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
