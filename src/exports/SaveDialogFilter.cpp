/*
 * Turns bar-separated filter text into a NUL-separated filter list, reads its pairs back by
 * number, and rebuilds the dialog's entries by asking GetFilterPair for pair 1, 2, ... until one
 * comes back unusable.
 */
#include "exports/SaveDialogFilter.h"

namespace {
const QChar kNul(u'\0');
}

// Example: "CSV (*.csv)|*.csv" becomes "CSV (*.csv)", NUL, "*.csv", NUL, NUL.
QString SaveDialogFilter::FilterList(const QString& filterText) {
    QString list = filterText;
    for (QChar& c : list)
        if (c == QLatin1Char('|') || c == QLatin1Char(':'))
            c = kNul;
    list += kNul;
    list += kNul;
    return list;
}

QString SaveDialogFilter::GetFilterPair(const QString& filterList, int n) {
    const auto onlyTerminators = [&filterList](qsizetype from) {
        for (qsizetype i = from; i < filterList.size(); ++i)
            if (filterList.at(i) != kNul)
                return false;
        return true;
    };
    qsizetype start = 0;
    // The closing NULs are no pair of their own: past the last pair there is nothing to return.
    for (int pair = 1; !onlyTerminators(start); ++pair) {
        // A pair runs from start to its second NUL, or to the list's end when there is none; the
        // next pair starts just past that NUL.
        const qsizetype first = filterList.indexOf(kNul, start);
        if (first < 0)
            return {};
        const qsizetype second = filterList.indexOf(kNul, first + 1);
        const qsizetype end = second < 0 ? filterList.size() : second;
        if (pair == n)
            return filterList.mid(start, end - start);
        start = end + 1;
    }
    return {};
}

QStringList SaveDialogFilter::DialogFilters(const QString& filterList) {
    QStringList filters;
    for (int n = 1;; ++n) {
        const QString pair = GetFilterPair(filterList, n);
        const qsizetype nul = pair.indexOf(kNul);
        // The list ends at the first pair that is empty, has no NUL, or has an empty description
        // (nul is 0).
        if (pair.isEmpty() || nul <= 0)
            break;
        // Example: "CSV(*.CSV)" with "*.CSV" already ends in "(*.CSV)" and is kept; "Text" with
        // "*.txt" becomes "Text (*.txt)".
        const QString description = pair.left(nul);
        const QString pattern = pair.mid(nul + 1);
        // The toolkit reads the patterns from the parentheses at the end of an entry.
        filters << (description.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')'))
                        ? description
                        : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return filters;
}
