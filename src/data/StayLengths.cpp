#include "data/StayLengths.h"

#include "data/Database.h"
#include "data/SqlDateTime.h"

#include <cmath>

namespace {
// Wall-clock arithmetic: counted without a time zone so a daylight-saving change cannot move it.
QString shifted(const QDateTime& moment, qint64 seconds) {
    return SqlDateTime::toSql(QDateTime(moment.date(), moment.time(), Qt::UTC).addSecs(seconds));
}

// Whole seconds, rounded up, and one more: a bound may only ever be too wide.
qint64 marginSeconds(double days) {
    return qint64(std::ceil(std::max(0.0, days) * 86400.0)) + 1;
}

double number(QByteArrayView text) {
    return QByteArray(text.data(), text.size()).toDouble();
}
} // namespace

StayLengths StayLengths::read(const Database& db, QString* error) {
    StayLengths lengths;
    // Written exactly as the booking_staylength index so that the planner answers each part from
    // the index's ends; unreadable dates make the expression NULL, which sorts first there.
    const QString length = db.daysBetween(QStringLiteral("FromDate"), QStringLiteral("ToDate"));
    db.forEachRow(
        QStringLiteral("SELECT (SELECT max%1 FROM booking), (SELECT min%1 FROM booking),"
                       " CASE WHEN EXISTS (SELECT 1 FROM booking WHERE %1 IS NULL AND (FromDate IS NOT NULL"
                       " OR ToDate IS NOT NULL)) THEN 1 ELSE 0 END")
            .arg(length),
        {},
        [&lengths](const RowView& row) {
            lengths.trusted = row.int64(2) == 0;
            lengths.any = !row.text(0).isEmpty();
            lengths.longestDays = lengths.any ? number(row.text(0)) : 0.0;
            lengths.shortestDays = lengths.any ? number(row.text(1)) : 0.0;
        },
        error);
    return lengths;
}

QString StayLengths::earliestArrivalReaching(const QDateTime& moment) const {
    // Empty, not null, text: a null text would be bound as NULL, which no date passes.
    return trusted ? shifted(moment, -marginSeconds(longestDays)) : QStringLiteral("");
}

QString StayLengths::latestArrivalReaching(const QDateTime& moment) const {
    return trusted ? shifted(moment, marginSeconds(-shortestDays)) : QString();
}
