#pragma once

#include <QString>
#include <QStringList>

// The filter texts of the save dialog. A caller gives pairs of a description and a file pattern
// separated by bars ("CSV (*.csv)|*.csv|Text documents (*.txt)|*.txt"); the dialog works on the
// filter list, the same text with every bar and every colon turned into a NUL and two more NULs
// at the end.
class SaveDialogFilter {
public:
    static QString FilterList(const QString& filterText);
    // The n-th pair (counting from 1) of a filter list as description, NUL, pattern; empty text
    // when the list is empty or has fewer pairs.
    static QString GetFilterPair(const QString& filterList, int n);
    // The entries as the toolkit's dialog shows them, "Description (pattern)", one per pair.
    static QStringList DialogFilters(const QString& filterList);
};
