#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <cstring>
#include <vector>

// The lines of an export on their way to the file: a plain growing buffer, since appending values
// a few bytes at a time is all of an export's own work and a QByteArray checks and detaches on
// every append.
class CsvBlock {
public:
    void put(char c) {
        room(1);
        m_data[m_size++] = c;
    }
    void put(QByteArrayView text) {
        room(text.size());
        if (!text.isEmpty())
            std::memcpy(m_data.data() + m_size, text.data(), std::size_t(text.size()));
        m_size += text.size();
    }
    qsizetype size() const { return m_size; }
    QByteArrayView view() const { return QByteArrayView(m_data.data(), m_size); }
    void clear() { m_size = 0; }

private:
    void room(qsizetype more) {
        if (m_size + more > qsizetype(m_data.size()))
            m_data.resize(std::size_t(std::max<qsizetype>(2 * (m_size + more), 64 * 1024)));
    }
    std::vector<char> m_data;
    qsizetype m_size = 0;
};

// The texts of one export's values, in the user's regional settings as they stand when the export
// starts: each value between double quotes, dates in the short date form (with the time, seconds
// included, when it is not midnight), amounts in plain decimal with the locale's separator.
// Values arrive as the stored UTF-8 text and are appended straight to the line being built, so
// that a large export costs no conversion per value.
class CsvText {
public:
    CsvText();

    // A value between double quotes. A double quote inside it is doubled, so that a spreadsheet
    // reads the column back whole; a comma or line break stays inside the quotes.
    static QString q(const QString& value);
    static void appendQuoted(CsvBlock& out, QByteArrayView value);

    // Whether a spreadsheet would take text that starts so for a formula: =, +, - or @ first,
    // or a tab or carriage return (which some spreadsheets skip before reading the next one).
    static bool startsLikeFormula(QByteArrayView text);

    // The value kinds of the exported columns. Null and empty values give "", except the yes/no
    // flag, which reads as No. Text that someone typed (a name, a note, a slip's name) is written
    // in the spreadsheet-safe form: a single quote before text that starts like a formula, so
    // that the spreadsheet shows the text instead of running it. A value of a kind the program
    // writes (an amount, a count, a date) keeps its form, a negative one too; one that holds
    // something else was typed around the program and is written as typed text.
    void appendText(CsvBlock& out, QByteArrayView stored) const;
    void appendCount(CsvBlock& out, QByteArrayView stored) const;
    void appendMoney(CsvBlock& out, QByteArrayView storedCents) const;
    void appendDate(CsvBlock& out, QByteArrayView stored);
    void appendCardNumber(CsvBlock& out, QByteArrayView stored) const;
    void appendYesNo(CsvBlock& out, QByteArrayView stored) const;

    // The same texts without quotes.
    QString moneyText(qint64 cents) const;
    QString dateText(const QString& stored);
    static QString cardNumberText(const QString& stored);

    // The locale's long time form less its time zone: an export names no zone.
    static QString timeFormatWithoutZone(const QString& longFormat);

private:
    static void appendQuoted(CsvBlock& out, QByteArrayView value, bool leadingQuote);
    // False when the value is no date.
    bool dateBytes(QByteArrayView stored, QByteArray* text);
    template <class Out> void appendCents(Out& out, qint64 cents) const;
    // The cached text of a stored day or time of day (see m_days, m_times), made on first use;
    // null when the day or time does not exist.
    const QByteArray* dayText(int key);
    const QByteArray* timeText(int key);

    QByteArray m_decimalPoint;
    QByteArray m_minus;
    QString m_timeFormat;
    // A marina's stays fall on a few thousand days and start and end at a few times of day, so
    // each day and each time is formatted once (keyed as yyyymmdd and hhmmss). Bounded so that
    // memory stays flat whatever the row count. The days of 1900 to 2199 sit in place (31 to a
    // month; 2.7 MB once a date is met), since every row has three dates and an index costs less
    // than a hash look-up; any other day goes through m_otherDays.
    static constexpr int kFirstYear = 1900;
    static constexpr int kYears = 300;
    std::vector<QByteArray> m_days;
    QHash<int, QByteArray> m_otherDays;
    QHash<int, QByteArray> m_times; // with its leading blank; empty at midnight
};
