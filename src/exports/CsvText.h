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

    // The value kinds of the exported columns. Null and empty values give "" whatever the kind.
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

    QByteArray m_decimalPoint;
    QByteArray m_minus;
    QString m_timeFormat;
    // A marina's stays start and end on few distinct moments (check-in and check-out times), so
    // each moment is formatted once. Bounded so that memory stays flat whatever the row count.
    QHash<QByteArray, QByteArray> m_dates;
};
