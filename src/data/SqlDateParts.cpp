/*
 * Reads a stored date-time's parts straight from its bytes. splitStored takes only exactly 19
 * bytes of the form "yyyy-MM-dd HH:mm:ss", and split falls back to SqlDateTime::fromSql for other
 * non-empty text.
 */
#include "data/SqlDateParts.h"

#include "data/SqlDateTime.h"

namespace {
// Reads count decimal digits starting at from; *value is left untouched if any byte is not a
// digit.
bool digits(QByteArrayView text, qsizetype from, qsizetype count, int* value) {
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    *value = v;
    return true;
}
} // namespace

bool SqlDateParts::splitStored(QByteArrayView text, QDate* date, QTime* time) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!(text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':' &&
          text[16] == ':' && digits(text, 0, 4, &y) && digits(text, 5, 2, &mo) && digits(text, 8, 2, &d) &&
          digits(text, 11, 2, &h) && digits(text, 14, 2, &mi) && digits(text, 17, 2, &s)))
        return false;
    *date = QDate(y, mo, d);
    *time = QTime(h, mi, s);
    // Right shape but no real day, e.g. "2024-02-30 10:00:00", gives false.
    return date->isValid() && time->isValid();
}

bool SqlDateParts::split(QByteArrayView text, QDate* date, QTime* time) {
    if (splitStored(text, date, time))
        return true;
    // An empty view is NULL.
    if (text.isEmpty())
        return false;
    const QDateTime other = SqlDateTime::fromSql(QString::fromUtf8(text));
    *date = other.date();
    *time = other.time();
    return other.isValid();
}
