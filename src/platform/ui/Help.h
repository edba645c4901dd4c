#pragma once

#include <QString>

#include <functional>

class QWidget;

// The program's help: HTML pages shipped in the help/ folder beside the program, shown in a
// help window with contents, index and search. Context numbers name pages: 1 contents,
// 3 the getting-started tutorial. In test mode (Desktop's) the calls are only recorded.
class Help {
public:
    static void setHelpFolder(const QString& folder);
    static QString helpFolder();

    static void showContext(QWidget* owner, int context);
    // showContext, then `closed` once the operator has closed the help window (in test mode at
    // once), so that what comes next does not cover the page or block it.
    static void showContextThen(QWidget* owner, int context, const std::function<void()>& closed);
    static void showIndex(QWidget* owner);
    static void showSearch(QWidget* owner);

    // The page a context number opens.
    static QString pageForContext(int context);
};
