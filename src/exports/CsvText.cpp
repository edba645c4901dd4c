/*
 * Turns stored values into quoted CSV fields written to a CsvBlock, with QString forms of the same
 * texts for other callers. Text is quoted with its quotes doubled, and an apostrophe goes first
 * when it starts like a formula. Whole numbers are checked, cents become locale money, and card
 * numbers are cut to their last four digits. Date-times in the stored form are turned into a
 * locale short date plus a long time without its zone, through caches keyed by yyyymmdd and
 * hhmmss. Values that fail these readings are written as text.
 */
#include "exports/CsvText.h"

#include "data/SqlDateTime.h"

#include <QDateTime>
#include <QLocale>

namespace {
// Size limit for each hash cache (other days and times): when it is reached the whole hash is
// cleared instead of evicting one entry, so memory stays bounded on any input.
constexpr qsizetype kMaxCachedDates = 8192;

bool digitAt(QByteArrayView text, qsizetype i) {
    return text.at(i) >= '0' && text.at(i) <= '9';
}

int number(QByteArrayView text, qsizetype from, qsizetype length) {
    int value = 0;
    for (qsizetype i = from; i < from + length; ++i)
        value = value * 10 + (text.at(i) - '0');
    return value;
}

// "yyyy-MM-dd HH:mm:ss", the form every date-time is stored in, read without a parser as the
// keys yyyymmdd and hhmmss (not yet known to be a real day and time).
bool readStoredKeys(QByteArrayView text, int* dayKey, int* timeKey) {
    // The length and separators are checked first and the digits next, so number() only ever reads
    // digits; "12:30:45" in the time part gives timeKey 123045.
    if (text.size() != 19 || text.at(4) != '-' || text.at(7) != '-' || text.at(10) != ' ' || text.at(13) != ':' ||
        text.at(16) != ':')
        return false;
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (!digitAt(text, i))
            return false;
    *dayKey = number(text, 0, 4) * 10000 + number(text, 5, 2) * 100 + number(text, 8, 2);
    *timeKey = number(text, 11, 2) * 10000 + number(text, 14, 2) * 100 + number(text, 17, 2);
    return true;
}

bool readStoredForm(QByteArrayView text, QDate* date, QTime* time) {
    int day = 0;
    int second = 0;
    if (!readStoredKeys(text, &day, &second))
        return false;
    *date = QDate(day / 10000, day / 100 % 100, day % 100);
    *time = QTime(second / 10000, second / 100 % 100, second % 100);
    return date->isValid() && time->isValid();
}

// A whole number as stored (cents, a yes/no flag): an optional minus sign and digits, nothing else.
bool readWhole(QByteArrayView text, qint64* cents) {
    // Eighteen characters at most, so even eighteen digits stay below the qint64 limit and the sum
    // cannot overflow; a lone "-" is refused below.
    if (text.isEmpty() || text.size() > 18)
        return false;
    const bool negative = text.at(0) == '-';
    if (negative && text.size() == 1)
        return false;
    qint64 value = 0;
    for (qsizetype i = negative ? 1 : 0; i < text.size(); ++i) {
        if (!digitAt(text, i))
            return false;
        value = value * 10 + (text.at(i) - '0');
    }
    *cents = negative ? -value : value;
    return true;
}
} // namespace

// Each quote found is written up to and including itself, then written once more, so a"b becomes
// "a""b". The apostrophe sits inside the opening quote, so a spreadsheet shows the value instead
// of evaluating it.
void CsvText::appendQuoted(CsvBlock& out, QByteArrayView value, bool leadingQuote) {
    out.put('"');
    if (leadingQuote)
        out.put('\'');
    const char* text = value.data();
    const char* const end = text + value.size();
    // The memchr is skipped when nothing is left, and the loop ends once no quote remains; the
    // tail after the last quote is written after it.
    while (const char* quote =
               text == end ? nullptr : static_cast<const char*>(std::memchr(text, '"', std::size_t(end - text)))) {
        out.put(QByteArrayView(text, quote + 1));
        out.put('"');
        text = quote + 1;
    }
    out.put(QByteArrayView(text, end));
    out.put('"');
}

// The decimal point, minus sign and time format come from the default locale once, when the object
// is built, and are reused for every row.
CsvText::CsvText() {
    const QLocale locale;
    m_decimalPoint = locale.decimalPoint().toUtf8();
    m_minus = locale.negativeSign().toUtf8();
    m_timeFormat = timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
}

// Quotes a QString for a field, doubling its quotes; unlike appendText it adds no formula guard.
QString CsvText::q(const QString& value) {
    QString text = value;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void CsvText::appendQuoted(CsvBlock& out, QByteArrayView value) {
    appendQuoted(out, value, false);
}

bool CsvText::startsLikeFormula(QByteArrayView text) {
    if (text.isEmpty())
        return false;
    switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

void CsvText::appendText(CsvBlock& out, QByteArrayView stored) const {
    appendQuoted(out, stored, startsLikeFormula(stored));
}

// A whole number such as "-3" is written as stored, minus sign included, with no apostrophe;
// anything else goes through appendText and its formula guard.
void CsvText::appendCount(CsvBlock& out, QByteArrayView stored) const {
    qint64 count = 0;
    if (readWhole(stored, &count))
        appendQuoted(out, stored);
    else
        appendText(out, stored);
}

// "HH:mm:ss t" gives "HH:mm:ss". A 't' between apostrophes is literal text and is kept, and so are
// the apostrophes themselves.
QString CsvText::timeFormatWithoutZone(const QString& longFormat) {
    // Drop every unquoted "t" (the zone) and the blanks it leaves behind.
    QString result;
    bool quoted = false;
    for (const QChar c : longFormat) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        result += c;
    }
    return result.trimmed();
}

QString CsvText::moneyText(qint64 cents) const {
    QByteArray text;
    appendCents(text, cents);
    return QString::fromUtf8(text);
}

namespace {
void put(QByteArray& out, QByteArrayView text) {
    out.append(text);
}
void put(QByteArray& out, char c) {
    out.append(c);
}
void put(CsvBlock& out, QByteArrayView text) {
    out.put(text);
}
void put(CsvBlock& out, char c) {
    out.put(c);
}
} // namespace

template <class Out> void CsvText::appendCents(Out& out, qint64 cents) const {
    // Negating in unsigned arithmetic keeps the lowest qint64 from overflowing.
    const quint64 magnitude = cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
    if (cents < 0)
        put(out, m_minus);
    char digits[24];
    int n = 0;
    // Digits fill the buffer from its end backwards; the do-while writes "0" when the whole part
    // is zero.
    quint64 whole = magnitude / 100;
    do {
        digits[23 - n++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    put(out, QByteArrayView(digits + 24 - n, n));
    // Trailing zeros of the cents are dropped: 1250 gives "12.5", 1205 gives "12.05" and 1200
    // gives "12".
    const int fraction = int(magnitude % 100);
    if (fraction != 0) {
        put(out, m_decimalPoint);
        put(out, char('0' + fraction / 10));
        if (fraction % 10 != 0)
            put(out, char('0' + fraction % 10));
    }
}

void CsvText::appendMoney(CsvBlock& out, QByteArrayView storedCents) const {
    qint64 cents = 0;
    if (!readWhole(storedCents, &cents)) {
        appendText(out, storedCents); // not an amount the program wrote: as stored
        return;
    }
    out.put('"');
    appendCents(out, cents);
    out.put('"');
}

// The stored form is tried first and SqlDateTime::fromSql second. When both fail, text gets the
// stored bytes unchanged and the result is false. A time of midnight shows the date alone.
bool CsvText::dateBytes(QByteArrayView stored, QByteArray* text) {
    QDate date;
    QTime time;
    if (!readStoredForm(stored, &date, &time)) {
        const QDateTime read = SqlDateTime::fromSql(QString::fromUtf8(stored));
        if (!read.isValid()) {
            *text = stored.toByteArray();
            return false;
        }
        date = read.date();
        time = read.time();
    }
    const QLocale locale;
    QString shown = locale.toString(date, QLocale::ShortFormat);
    if (time != QTime(0, 0))
        shown += QLatin1Char(' ') + locale.toString(time, m_timeFormat);
    *text = shown.toUtf8();
    return true;
}

QString CsvText::dateText(const QString& stored) {
    QByteArray text;
    dateBytes(stored.toUtf8(), &text);
    return QString::fromUtf8(text);
}

// Days from kFirstYear up to kFirstYear + kYears use a flat vector of 12 × 31 slots per year,
// allocated on first use and filled lazily. Year kFirstYear + 1, month 2, day 3 lands at (12 + 1)
// × 31 + 2 = 405. An impossible day such as 31 February leaves its slot empty, gets formatted
// again on each call and gives nullptr. Other years go to the capped hash.
const QByteArray* CsvText::dayText(int key) {
    const int year = key / 10000;
    const int month = key / 100 % 100;
    const int day = key % 100;
    const auto format = [&]() -> QByteArray {
        const QDate date(year, month, day);
        return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat).toUtf8() : QByteArray();
    };
    if (year >= kFirstYear && year < kFirstYear + kYears && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        if (m_days.empty())
            m_days.resize(std::size_t(kYears * 12 * 31));
        QByteArray& text = m_days[std::size_t(((year - kFirstYear) * 12 + month - 1) * 31 + day - 1)];
        if (text.isEmpty())
            text = format();
        return text.isEmpty() ? nullptr : &text;
    }
    auto known = m_otherDays.constFind(key);
    if (known == m_otherDays.constEnd()) {
        const QByteArray text = format();
        if (text.isEmpty())
            return nullptr;
        if (m_otherDays.size() >= kMaxCachedDates)
            m_otherDays.clear();
        known = m_otherDays.insert(key, text);
    }
    return &*known;
}

// Key 0, midnight, maps to an empty text, so midnight shows the date alone, as in dateBytes. Every
// other time gets a leading blank to follow the day text.
const QByteArray* CsvText::timeText(int key) {
    auto text = m_times.constFind(key);
    if (text == m_times.constEnd()) {
        const QTime time(key / 10000, key / 100 % 100, key % 100);
        if (!time.isValid())
            return nullptr;
        if (m_times.size() >= kMaxCachedDates)
            m_times.clear();
        text = m_times.insert(key, key == 0 ? QByteArray() : ' ' + QLocale().toString(time, m_timeFormat).toUtf8());
    }
    return &*text;
}

// An empty stored value becomes an empty quoted field. When the keys or either cache look-up fail,
// the value falls back to the slower dateBytes reading, or is written as text.
void CsvText::appendDate(CsvBlock& out, QByteArrayView stored) {
    if (stored.isEmpty()) {
        out.put(QByteArrayView("\"\""));
        return;
    }
    // Two look-ups in the caches, no calendar arithmetic, for a date-time in the stored form.
    int dayKey = 0;
    int timeKey = 0;
    const QByteArray* day = nullptr;
    const QByteArray* time = nullptr;
    if (!readStoredKeys(stored, &dayKey, &timeKey) || !(day = dayText(dayKey)) || !(time = timeText(timeKey))) {
        QByteArray text;
        if (dateBytes(stored, &text))
            appendQuoted(out, text);
        else
            appendText(out, stored); // not a date: as stored
        return;
    }
    out.put('"');
    out.put(*day);
    out.put(*time);
    out.put('"');
}

// Every character that is not a digit is dropped first, so separators never count toward the four
// digits kept.
QString CsvText::cardNumberText(const QString& stored) {
    QString digits;
    for (const QChar c : stored)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits.right(4);
}

void CsvText::appendCardNumber(CsvBlock& out, QByteArrayView stored) const {
    // Only the last four digits leave the program: enough to tell two cards apart.
    char last[4];
    int count = 0;
    // Walks backwards and fills last from its end. Fewer than four digits are written as found,
    // and a value with no digit gives an empty quoted field.
    for (qsizetype i = stored.size() - 1; i >= 0 && count < 4; --i)
        if (digitAt(stored, i))
            last[3 - count++] = stored.at(i);
    out.put('"');
    out.put(QByteArrayView(last + 4 - count, count));
    out.put('"');
}

void CsvText::appendYesNo(CsvBlock& out, QByteArrayView stored) const {
    bool yes = false;
    qint64 value = 0;
    // A whole number is Yes when it is not zero. Otherwise only "true" or "yes", in any letter
    // case, count as Yes, and everything else, empty included, is No.
    if (readWhole(stored, &value))
        yes = value != 0;
    else
        yes = QByteArrayView("true").compare(stored, Qt::CaseInsensitive) == 0 ||
              QByteArrayView("yes").compare(stored, Qt::CaseInsensitive) == 0;
    out.put(yes ? QByteArrayView("\"Yes\"") : QByteArrayView("\"No\""));
}
