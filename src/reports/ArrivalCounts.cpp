#include "reports/ArrivalCounts.h"

#include "data/Database.h"
#include "data/SqlDateParts.h"
#include "data/SqlDateTime.h"
#include "data/StayWindow.h"

namespace {
const QTime kLastMinute(23, 59, 0);
}

QString ArrivalCounts::lastMinute(const QDate& day) {
    return SqlDateTime::toSql(day, kLastMinute);
}

bool ArrivalCounts::read(const Database& db, const QDate& first, const QDate& last, QList<DayArrivals>* days,
                         QString* error) {
    days->clear();
    if (!first.isValid() || !last.isValid() || last < first)
        return true;
    const qint64 count = first.daysTo(last) + 1;
    days->reserve(count);
    for (qint64 i = 0; i < count; ++i)
        days->append(DayArrivals{first.addDays(i), 0, 0});

    // Grouped by the stored arrival itself, the rows come straight off the arrival index in order
    // with no sorting; the few arrival times of a day are folded into it here.
    return db.forEachRow(
        QStringLiteral("SELECT FromDate, count(*) FROM booking WHERE FromDate >= ? AND FromDate < ? AND %1 "
                       "GROUP BY FromDate ORDER BY FromDate")
            .arg(StayWindow::bookingsOnly(QStringLiteral("id"))),
        {SqlDateTime::dayStart(first), SqlDateTime::dayStart(last.addDays(1))},
        [&](const RowView& row) {
            QDate day;
            QTime time;
            if (!SqlDateParts::split(row.text(0), &day, &time))
                return;
            const qint64 index = first.daysTo(day);
            if (index < 0 || index >= count)
                return;
            DayArrivals& d = (*days)[index];
            const qint64 n = row.int64(1);
            d.all += n;
            if (time <= kLastMinute)
                d.counted += n;
        },
        error);
}
