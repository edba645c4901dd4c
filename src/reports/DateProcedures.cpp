#include "reports/DateProcedures.h"

#include <QCoreApplication>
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
    // Shown to the operator, so in the operator's language.
    static const char* const names[12] = {
        QT_TRANSLATE_NOOP("DateProcedures", "Jan"), QT_TRANSLATE_NOOP("DateProcedures", "Feb"),
        QT_TRANSLATE_NOOP("DateProcedures", "Mar"), QT_TRANSLATE_NOOP("DateProcedures", "Apr"),
        QT_TRANSLATE_NOOP("DateProcedures", "May"), QT_TRANSLATE_NOOP("DateProcedures", "Jun"),
        QT_TRANSLATE_NOOP("DateProcedures", "Jul"), QT_TRANSLATE_NOOP("DateProcedures", "Aug"),
        QT_TRANSLATE_NOOP("DateProcedures", "Sep"), QT_TRANSLATE_NOOP("DateProcedures", "Oct"),
        QT_TRANSLATE_NOOP("DateProcedures", "Nov"), QT_TRANSLATE_NOOP("DateProcedures", "Dec")};
    return n >= 1 && n <= 12 ? QCoreApplication::translate("DateProcedures", names[n - 1]) : QString();
}
