/*
 * Builds the help dialog: a tab widget holding an index list and a search tab, beside a text
 * browser that shows the chosen page. The constructor reads every .html file in the help folder
 * once. It lists each file by its title and keeps the file's path in the item's UserRole data.
 * Both lists pass activated or clicked items to openItem, which loads that path into the browser.
 * Search reads the folder again on every edit, so its results follow the files on disk rather than
 * the index list.
 */
#include "platform/ui/HelpWindow.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Help.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Gives the first <title>…</title> text of the file, read as UTF-8. A file that cannot be opened,
// or has no title, falls back to its name cut at the first dot, so "budget.basics.html" gives
// "budget".
QString pageTitle(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QFileInfo(path).baseName();
    const QString html = QString::fromUtf8(f.readAll());
    // The dot does not match line breaks, so a title split over lines is not found and the file
    // name is used instead.
    const QRegularExpressionMatch m = QRegularExpression("<title>(.*?)</title>").match(html);
    return m.hasMatch() ? m.captured(1) : QFileInfo(path).baseName();
}
} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner) {
    setObjectName("frmHelp");
    // The desktop adds the program's name to every title bar; the window names only itself.
    setWindowTitle(tr("Help"));
    resize(860, 600);
    auto* layout = new QHBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("tabHelp");

    auto* indexPage = new QWidget(m_tabs);
    auto* indexLayout = new QVBoxLayout(indexPage);
    m_indexList = new QListWidget(indexPage);
    m_indexList->setObjectName("lstHelpIndex");
    indexLayout->addWidget(m_indexList);
    Accessibility::setName(m_indexList, tr("Help pages"), tr("Press Enter to open a page."));
    m_tabs->addTab(indexPage, tr("&Index"));

    auto* searchPage = new QWidget(m_tabs);
    auto* searchLayout = new QVBoxLayout(searchPage);
    m_searchBox = new QLineEdit(searchPage);
    m_searchBox->setObjectName("txtHelpSearch");
    m_searchBox->setPlaceholderText(tr("Type a word to find"));
    m_searchResults = new QListWidget(searchPage);
    m_searchResults->setObjectName("lstHelpSearch");
    Accessibility::setName(m_searchBox, tr("Search the help"), tr("The pages holding the word are listed below."));
    Accessibility::setName(m_searchResults, tr("Pages found"), tr("Press Enter to open a page."));
    searchLayout->addWidget(m_searchBox);
    searchLayout->addWidget(m_searchResults);
    m_tabs->addTab(searchPage, tr("&Search"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName("helpBrowser");
    m_browser->setOpenExternalLinks(true);
    Accessibility::setName(m_browser, tr("Help page"));
    layout->addWidget(m_tabs);
    layout->addWidget(m_browser, 1);

    QDir dir(Help::helpFolder());
    // Files come in name order, but the items are sorted by title just after; the full path kept
    // in UserRole is what openItem loads.
    for (const QString& name : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) {
        auto* item = new QListWidgetItem(pageTitle(dir.filePath(name)), m_indexList);
        item->setData(Qt::UserRole, dir.filePath(name));
    }
    m_indexList->sortItems();
    // The index as wide as its longest title in the list's font, so no title is cut; the page
    // takes the rest of the window.
    int widest = 0;
    for (int i = 0; i < m_indexList->count(); ++i)
        widest = qMax(widest, m_indexList->fontMetrics().horizontalAdvance(m_indexList->item(i)->text()));
    // Example: a longest title of 200 px, a 1 px frame, a 15 px scroll bar and a 7 px average
    // character give 200 + 2 + 15 + 14 = 231 px.
    const int listWidth = widest + 2 * m_indexList->frameWidth() +
                          m_indexList->verticalScrollBar()->sizeHint().width() +
                          m_indexList->fontMetrics().averageCharWidth() * 2;
    m_indexList->setMinimumWidth(listWidth);
    // The search list gets the same minimum width, so titles found there are not cut either.
    m_searchResults->setMinimumWidth(listWidth);
    // The window keeps its 860 px unless three list widths come to more.
    resize(qMax(width(), listWidth * 3), height());
    // Both itemActivated and itemClicked open the page, so a single click and the keyboard each
    // work.
    connect(m_indexList, &QListWidget::itemActivated, this, &HelpWindow::openItem);
    connect(m_indexList, &QListWidget::itemClicked, this, &HelpWindow::openItem);
    connect(m_searchResults, &QListWidget::itemActivated, this, &HelpWindow::openItem);
    connect(m_searchResults, &QListWidget::itemClicked, this, &HelpWindow::openItem);
    connect(m_searchBox, &QLineEdit::textChanged, this, &HelpWindow::search);
}

void HelpWindow::openPage(const QString& path) {
    // A local file URL lets the browser resolve a page's relative links and images against its own
    // folder.
    m_browser->setSource(QUrl::fromLocalFile(path));
}

// Tabs are numbered in the order they were added: 0 is the index, 1 the search.
void HelpWindow::showTab(int index) {
    m_tabs->setCurrentIndex(index);
}

void HelpWindow::focusSearch() {
    m_searchBox->setFocus();
}

void HelpWindow::openItem(QListWidgetItem* item) {
    openPage(item->data(Qt::UserRole).toString());
}

void HelpWindow::search(const QString& word) {
    // The old results go first, so an empty or blank box leaves an empty list.
    m_searchResults->clear();
    if (word.trimmed().isEmpty())
        return;
    QDir dir(Help::helpFolder());
    for (const QString& name : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QString text = QString::fromUtf8(f.readAll());
        // Tags are removed before matching, so a word that appears only inside markup, such as an
        // attribute name, does not count; entities stay as written.
        text.remove(QRegularExpression("<[^>]*>"));
        // The match is a case-insensitive substring of the trimmed word, so " Backup " finds a
        // page that says "backups".
        if (text.contains(word.trimmed(), Qt::CaseInsensitive)) {
            // Results stay in file name order; unlike the index, they are not sorted by title.
            auto* item = new QListWidgetItem(pageTitle(dir.filePath(name)), m_searchResults);
            item->setData(Qt::UserRole, dir.filePath(name));
        }
    }
}
