/*
 * Turns per-day arrival counts into graph rows: one row per day of today's month for ThisMonth, or
 * one row for each of the twelve months ending with today's for PerMonth. Both graphs come from a
 * single ArrivalCounts read that ends on the last day of today's month.
 */
#include "reports/ReservationGraph.h"

#include "context/ShownForms.h"
#include "reports/ArrivalCounts.h"
#include "reports/DateProcedures.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

QStringList ReservationGraph::typeNames() {
    return {QCoreApplication::translate("ReservationGraph", "Reservations this month"),
            QCoreApplication::translate("ReservationGraph", "Reservations per month")};
}

bool ReservationGraph::read(const Database& db, int graphNo, const QDate& today, QList<GraphRow>* rows,
                            QString* error) {
    rows->clear();
    if (graphNo != ThisMonth && graphNo != PerMonth) {
        if (error)
            *error = QCoreApplication::translate("ReservationGraph", "There is no graph %1.").arg(graphNo);
        return false;
    }
    const QDate firstOfMonth(today.year(), today.month(), 1);
    const QDate lastOfMonth = firstOfMonth.addDays(DaysInMonth(today) - 1);
    // For PerMonth, a today in March gives a first day of the first of April a year earlier.
    const QDate first = graphNo == ThisMonth ? firstOfMonth : firstOfMonth.addMonths(-11);
    QList<DayArrivals> days;
    if (!ArrivalCounts::read(db, first, lastOfMonth, &days, error))
        return false;
    const QLocale locale;
    if (graphNo == ThisMonth) {
        for (const DayArrivals& d : days)
            rows->append(GraphRow{locale.toString(d.day, ShownForms::shortDate()), d.counted});
        return true;
    }
    // A month runs from its first day at 00:00 to its last day at 23:59: every arrival of the
    // days before the last, and the last day's up to that minute.
    for (int k = 0; k < 12; ++k) {
        const QDate monthStart = first.addMonths(k);
        const int length = DaysInMonth(monthStart);
        // days holds one entry per day counted from first, so a month's offset in days indexes its
        // first entry. Every month of the loop lies inside that range, which ends on lastOfMonth.
        const qsizetype at = first.daysTo(monthStart);
        qint64 value = 0;
        for (int i = 0; i < length; ++i) {
            const DayArrivals& d = days.at(at + i);
            value += i == length - 1 ? d.counted : d.all;
        }
        rows->append(GraphRow{locale.toString(monthStart, QStringLiteral("MMM-yyyy")), value});
    }
    return true;
}
