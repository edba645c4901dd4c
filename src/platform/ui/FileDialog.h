#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Save and open dialogs. Tests queue the name the operator "chooses", or a cancel.
class FileDialog {
public:
    // Empty text when the operator cancels.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                                   const QString& filter);
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

    // A save dialog with every option the callers choose themselves.
    struct SaveRequest {
        QString caption;        // empty: the toolkit's own title
        QString fileName;       // the name shown at first
        QString directory;      // empty: the toolkit's choice
        QStringList filters;    // "Description (*.ext)" entries
        int selectedFilter = 0; // the entry preselected, from 0
        QString defaultSuffix;  // added to a typed name that has none ("csv"); empty: none
        bool confirmOverwrite = true;
        // Where the dialog's frame opens, from its size and the screen's; empty: the toolkit's choice.
        std::function<QPoint(const QSize& dialog, const QSize& screen)> placement;
    };
    struct SaveAnswer {
        QString fileName;        // empty when cancelled
        int selectedFilter = -1; // the entry chosen, from 0
    };
    static SaveAnswer getSaveFile(QWidget* parent, const SaveRequest& request);

    static void setTestMode(bool on);
    static void setNextFileName(const QString& path); // an empty path answers as Cancel
    static void setNextCancel();
    // What the last dialog was opened with: caption, suggested name and filter.
    static QString lastCaption();
    static QString lastSuggestedName();
    static QString lastFilter();
    // The last request of getSaveFile (its placement can be asked where it puts a dialog).
    static SaveRequest lastSaveRequest();
};
