#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QTime>

// Reads the parts of a stored date-time ("yyyy-MM-dd HH:mm:ss") straight from the bytes a raw read
// hands over. The grouped reads of the reports fold thousands of arrival times into days and months;
// doing it here keeps those statements free of engine-specific date functions and costs a few
// nanoseconds a row instead of a QDateTime parse.
class SqlDateParts {
public:
    // False for NULL (empty) or text not in the stored form; a stored value the program did not
    // write itself is then read through SqlDateTime::fromSql.
    static bool split(QByteArrayView text, QDate* date, QTime* time);
    // Only the stored form itself, with a real date and time: false for anything else.
    static bool splitStored(QByteArrayView text, QDate* date, QTime* time);
};
