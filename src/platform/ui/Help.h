#pragma once

#include <QString>

class QWidget;

// The program's help: HTML pages shipped in the help/ folder beside the program, shown in a
// help window with contents, index and search. Context numbers name pages: 1 contents,
// 3 the getting-started tutorial. In test mode (Desktop's) the calls are only recorded.
class Help {
public:
    static void setHelpFolder(const QString& folder);
    static QString helpFolder();

    static void showContext(QWidget* owner, int context);
    static void showIndex(QWidget* owner);
    static void showSearch(QWidget* owner);

    // The page a context number opens.
    static QString pageForContext(int context);
};
