#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;

// The help window over the HTML pages of the help folder: an index of the pages by title, a
// word search over their text, and the page itself.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    void openPage(const QString& path);
    void showTab(int index);
    void focusSearch();

private:
    void openItem(QListWidgetItem* item);
    void search(const QString& word);

    QTabWidget* m_tabs;
    QListWidget* m_indexList;
    QLineEdit* m_searchBox;
    QListWidget* m_searchResults;
    QTextBrowser* m_browser;
};
