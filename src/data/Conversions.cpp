#include "data/Conversions.h"

#include "data/SqlDateTime.h"

#include <QDateTime>
#include <QLocale>

QDate ReadDate(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    case QMetaType::QString:
        break;
    default:
        return {};
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    const QDateTime stored = SqlDateTime::fromSql(text);
    if (stored.isValid())
        return stored.date();
    const QLocale locale;
    for (const QString& format :
         {locale.dateFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::LongFormat), QStringLiteral("yyyy-M-d"),
          QStringLiteral("M/d/yyyy"), QStringLiteral("d-MMM-yyyy")}) {
        const QDate d = locale.toDate(text, format);
        if (d.isValid())
            return d;
    }
    return {};
}

QString FormatSqlDate(const QVariant& value) {
    const QDate d = ReadDate(value);
    return d.isValid() ? QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month()).arg(d.day()) : QString();
}

QString FormatSqlDateUS(const QVariant& value) {
    const QDate d = ReadDate(value);
    return d.isValid() ? QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year()) : QString();
}

QString NullToEmpty(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

double LeadingNumber(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    return text.mid(start, i - start).toDouble();
}

QString SafeNumberText(const QVariant& value) {
    if (value.isNull())
        return QStringLiteral("0");
    const double number = LeadingNumber(value.toString());
    if (number == qint64(number))
        return QString::number(qint64(number));
    return QString::number(number, 'g', 15);
}
