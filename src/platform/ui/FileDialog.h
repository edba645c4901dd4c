#pragma once

#include <QString>

class QWidget;

// Save and open dialogs. Tests queue the name the operator "chooses", or a cancel.
class FileDialog {
public:
    // Empty text when the operator cancels.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                                   const QString& filter);
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

    static void setTestMode(bool on);
    static void setNextFileName(const QString& path); // an empty path answers as Cancel
    static void setNextCancel();
    // What the last dialog was opened with: caption, suggested name and filter.
    static QString lastCaption();
    static QString lastSuggestedName();
    static QString lastFilter();
};
