#include "reports/DateProcedures.h"

#include <QStringList>

int DaysInMonth(const QDate& d) {
    if (!d.isValid())
        return 0;
    // One month on keeps the day or clips it to the end of a shorter month; going back by that
    // day-of-month lands on the last day of d's month.
    const QDate next = d.addMonths(1);
    return next.addDays(-next.day()).day();
}

int WeekdayNumber(const QString& name) {
    static const QStringList names = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    return int(names.indexOf(name)) + 1;
}

QString MonthAbbreviation(int n) {
    static const QStringList names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return n >= 1 && n <= 12 ? names.at(n - 1) : QString();
}
