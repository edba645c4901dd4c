#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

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
    static void appendQuoted(QByteArray& out, QByteArrayView value);

    // The value kinds of the exported columns. Null and empty values give "", except the yes/no
    // flag, which reads as No.
    void appendText(QByteArray& out, QByteArrayView stored) const { appendQuoted(out, stored); }
    void appendMoney(QByteArray& out, QByteArrayView storedCents) const;
    void appendDate(QByteArray& out, QByteArrayView stored);
    void appendCardNumber(QByteArray& out, QByteArrayView stored) const;
    void appendYesNo(QByteArray& out, QByteArrayView stored) const;

    // The same texts without quotes.
    QString moneyText(qint64 cents) const;
    QString dateText(const QString& stored);
    static QString cardNumberText(const QString& stored);

    // The locale's long time form less its time zone: an export names no zone.
    static QString timeFormatWithoutZone(const QString& longFormat);

private:
    QByteArray dateBytes(QByteArrayView stored);
    void appendCents(QByteArray& out, qint64 cents) const;

    QByteArray m_decimalPoint;
    QByteArray m_minus;
    QString m_timeFormat;
    // A marina's stays fall on a few thousand days and start and end at a few times of day, so
    // each day and each time is formatted once (keyed as yyyymmdd and hhmmss). Bounded so that
    // memory stays flat whatever the row count.
    QHash<int, QByteArray> m_days;
    QHash<int, QByteArray> m_times; // with its leading blank; empty at midnight
};
