#include "reports/ReportStatistics.h"

#include "data/Database.h"
#include "data/SqlDateParts.h"
#include "data/SqlDateTime.h"
#include "data/StayWindow.h"
#include "reports/ArrivalCounts.h"
#include "reports/DateProcedures.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <utility>
#include <vector>

namespace {
// The bookings arriving from the first of d's month at 00:00 to its last day at 23:59.
bool countMonth(const Database& db, const QDate& d, qint64* count, QString* error) {
    const QDate first(d.year(), d.month(), 1);
    QVariant value;
    const bool ok = db.scalar(
        QStringLiteral("SELECT count(*) FROM booking WHERE FromDate BETWEEN ? AND ? AND ") +
            StayWindow::bookingsOnly(QStringLiteral("id")),
        {SqlDateTime::dayStart(first), ArrivalCounts::lastMinute(first.addDays(DaysInMonth(d) - 1))}, &value, error);
    *count = value.toLongLong();
    return ok;
}

// The most and the fewest of one measure over the arrivals, met in arrival order: on a tie the
// earlier arrival stays.
struct Extremes {
    bool any = false;
    qint64 most = 0, least = 0;
    QDate mostAt, leastAt;
    void add(const QDate& at, qint64 value) {
        if (!any || value > most) {
            most = value;
            mostAt = at;
        }
        if (!any || value < least) {
            least = value;
            leastAt = at;
        }
        any = true;
    }
};
} // namespace

QString ReportStatistics::notAvailable() {
    return QCoreApplication::translate("ReportStatistics", "n/a");
}

QString ReportStatistics::dateText(const QDate& day) {
    return QLocale().toString(day, QStringLiteral("dd-MMM-yyyy"));
}

QString ReportStatistics::capacityText(qint64 links, qint64 slips) {
    if (links == 0 || slips <= 0)
        return notAvailable();
    // Tenths of a per cent in whole numbers, so the half-way cases round as written (to even)
    // instead of by the binary error of a division.
    const qint64 scaled = links * 1000;
    qint64 tenths = scaled / slips;
    const qint64 rest = scaled % slips;
    if (2 * rest > slips || (2 * rest == slips && tenths % 2 != 0))
        ++tenths;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(double(tenths) / 10.0, 'f', tenths % 10 == 0 ? 0 : 1) + QLatin1Char('%');
}

bool ReportStatistics::read(const Database& db, const QDate& today, ReportStatistics* out, QString* error) {
    ReportStatistics r;

    // Capacity and today's total: slip links of the bookings arriving today.
    QVariant slips, links;
    if (!db.scalar(QStringLiteral("SELECT count(*) FROM slip"), {}, &slips, error))
        return false;
    if (!db.scalar(QStringLiteral("SELECT count(*) FROM booking, bookingslip WHERE booking.id = bookingslip.bookingid "
                                  "AND fromdate >= ? AND fromdate <= ? AND ") +
                       StayWindow::bookingsOnly(QStringLiteral("booking.id")),
                   {SqlDateTime::dayStart(today), ArrivalCounts::lastMinute(today)}, &links, error))
        return false;
    r.capacity = capacityText(links.toLongLong(), slips.toLongLong());
    r.totalToday = QString::number(links.toLongLong());

    // One pass over the arrival index gives the bookings and adults of every arrival; the busiest
    // and quietest arrivals, the months and the total all come from it.
    Extremes bookings, adults;
    std::array<qint64, 13> perMonth{};
    std::array<bool, 13> monthSeen{};
    qint64 total = 0;
    const bool scanned = db.forEachRow(
        QStringLiteral("SELECT FromDate, count(*), sum(NoAdults) FROM booking WHERE %1 GROUP BY FromDate"
                       " ORDER BY FromDate")
            .arg(StayWindow::bookingsOnly(QStringLiteral("id"))),
        {},
        [&](const RowView& row) {
            const qint64 n = row.int64(1);
            total += n;
            QDate day;
            QTime time;
            if (!SqlDateParts::split(row.text(0), &day, &time))
                return;
            bookings.add(day, n);
            adults.add(day, row.int64(2));
            perMonth[day.month()] += n;
            monthSeen[day.month()] = true;
        },
        error);
    if (!scanned)
        return false;
    const QString none = notAvailable();
    r.mostResDate = bookings.any ? dateText(bookings.mostAt) : none;
    r.leastResDate = bookings.any ? dateText(bookings.leastAt) : none;
    r.mostCustomersDate = adults.any ? dateText(adults.mostAt) : none;
    r.leastCustomersDate = adults.any ? dateText(adults.leastAt) : none;
    int mostMonth = 0, leastMonth = 0;
    for (int m = 1; m <= 12; ++m) {
        if (!monthSeen[m])
            continue;
        if (mostMonth == 0 || perMonth[m] > perMonth[mostMonth])
            mostMonth = m;
        if (leastMonth == 0 || perMonth[m] < perMonth[leastMonth])
            leastMonth = m;
    }
    r.mostPopularMonth = mostMonth ? MonthAbbreviation(mostMonth) : none;
    r.leastPopularMonth = leastMonth ? MonthAbbreviation(leastMonth) : none;
    r.totalReservations = QString::number(total);

    // The customer with the most bookings; of several with as many, the one entered first. The
    // bookings are counted per customer off the customer index, and only the leaders are looked
    // up: a booking may name no customer (0) or one removed since, and those name nobody.
    {
        std::vector<std::pair<qint64, qint64>> perCustomer; // bookings, customer id
        if (!db.forEachRow(
                QStringLiteral("SELECT customerid, count(*) FROM booking WHERE customerid IS NOT NULL AND ") +
                    StayWindow::bookingsOnly(QStringLiteral("id")) + QStringLiteral(" GROUP BY customerid"),
                {}, [&](const RowView& row) { perCustomer.emplace_back(row.int64(1), row.int64(0)); }, error))
            return false;
        r.recurringCustomer = none;
        for (;;) {
            auto best = perCustomer.end();
            for (auto it = perCustomer.begin(); it != perCustomer.end(); ++it)
                if (it->first > 0 && (best == perCustomer.end() || it->first > best->first ||
                                      (it->first == best->first && it->second < best->second)))
                    best = it;
            if (best == perCustomer.end())
                break;
            Query q = db.query(QStringLiteral("SELECT firstname, lastname FROM customer WHERE id = ?"), {best->second});
            if (!q.ok()) {
                if (error)
                    *error = q.error();
                return false;
            }
            if (q.next()) {
                r.recurringCustomer =
                    q.text(QStringLiteral("firstname")) + QLatin1Char(' ') + q.text(QStringLiteral("lastname"));
                break;
            }
            if (!q.ok()) {
                if (error)
                    *error = q.error();
                return false;
            }
            best->first = 0; // no such customer: the next one
        }
    }

    qint64 thisMonth = 0, lastYear = 0;
    if (!countMonth(db, today, &thisMonth, error) || !countMonth(db, today.addYears(-1), &lastYear, error))
        return false;
    r.thisMonth = QString::number(thisMonth);
    r.thisMonthLastYear = QString::number(lastYear);

    // Monday of this week to today; the rest of the week has not happened yet.
    const int weekday = WeekdayNumber(QLocale::c().dayName(today.dayOfWeek(), QLocale::LongFormat));
    const QDate monday = today.addDays(1 - weekday);
    QList<DayArrivals> days;
    if (!ArrivalCounts::read(db, monday, today, &days, error))
        return false;
    for (int i = 0; i < 7; ++i)
        r.week << (i < days.size() ? QString::number(days.at(i).counted) : QStringLiteral("-"));

    *out = r;
    return true;
}
