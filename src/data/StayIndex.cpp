#include "data/StayIndex.h"

#include "data/SqlDateParts.h"

#include "data/Database.h"

#include <QDate>

namespace {
constexpr qint64 kAxisLow = -2147483647LL - 1;
constexpr qint64 kAxisHigh = 2147483647LL;

// 2000-01-01 00:00 as a Julian day number, the origin of the minute axis: minutes from there fit
// in 32 bits from year -2000 to 6000.
const char* const kOrigin = "2451544.5";

// A stored date-time the boxes can place: in the program's form, a real date (strftime gives it
// back unchanged), and within the years the axis holds.
QString placeable(const QString& column) {
    return QStringLiteral("(strftime('%Y-%m-%d %H:%M:%S', %1) = %1 AND %1 >= '0001' AND %1 < '6000')").arg(column);
}

QString minutes(const QString& column) {
    return QStringLiteral("CAST((julianday(%1) - %2) * 1440.0 AS INTEGER)").arg(column, QLatin1String(kOrigin));
}

// The box of a link row: its columns as the SELECT list of an INSERT into the index. The minute is
// cut towards zero and the float may miss by a hair: one minute either side keeps the box outside
// the stay.
QString boxOf(const QString& row) {
    const QString from = row + QStringLiteral("StayFrom");
    const QString to = row + QStringLiteral("StayTo");
    const QString slip = row + QStringLiteral("SlipID");
    const QString both = placeable(from) + QStringLiteral(" AND ") + placeable(to);
    return QStringLiteral("%1id, "
                          "CASE WHEN %2 THEN min(%3, %4) - 1 ELSE %5 END, "
                          "CASE WHEN %2 THEN max(%3, %4) + 1 ELSE %6 END, "
                          "CASE WHEN typeof(%7) = 'integer' AND %7 BETWEEN %5 AND %6 THEN %7 ELSE %5 END, "
                          "CASE WHEN typeof(%7) = 'integer' AND %7 BETWEEN %5 AND %6 THEN %7 ELSE %6 END")
        .arg(row, both, minutes(from), minutes(to), QString::number(kAxisLow), QString::number(kAxisHigh), slip);
}

QString insertBoxOf(const QString& idExpression) {
    return QStringLiteral("INSERT INTO %1 (id, lo, hi, slo, shi) SELECT %2 FROM bookingslip AS l WHERE l.id = %3;")
        .arg(QLatin1String(StayIndex::Table), boxOf(QStringLiteral("l.")), idExpression);
}
} // namespace

QStringList StayIndex::statements() {
    const QString table = QLatin1String(Table);
    return {
        QStringLiteral("CREATE VIRTUAL TABLE %1 USING rtree_i32(id, lo, hi, slo, shi)").arg(table),
        // The box is read from the row as it stands when the trigger runs, not from NEW: the
        // links' own date trigger may fill the stay of a new link before or after this one runs.
        QStringLiteral("CREATE TRIGGER bookingslip_stay_on_link AFTER INSERT ON bookingslip BEGIN"
                       " DELETE FROM %1 WHERE id = NEW.id; %2 END")
            .arg(table, insertBoxOf(QStringLiteral("NEW.id"))),
        QStringLiteral("CREATE TRIGGER bookingslip_stay_on_change AFTER UPDATE OF id, SlipID, StayFrom, StayTo ON "
                       "bookingslip BEGIN DELETE FROM %1 WHERE id = OLD.id; DELETE FROM %1 WHERE id = NEW.id; %2 END")
            .arg(table, insertBoxOf(QStringLiteral("NEW.id"))),
        QStringLiteral("CREATE TRIGGER bookingslip_stay_on_unlink AFTER DELETE ON bookingslip BEGIN"
                       " DELETE FROM %1 WHERE id = OLD.id; END")
            .arg(table),
    };
}

QStringList StayIndex::triggers() {
    return statements().mid(1);
}

QStringList StayIndex::triggerNames() {
    return {QStringLiteral("bookingslip_stay_on_link"), QStringLiteral("bookingslip_stay_on_change"),
            QStringLiteral("bookingslip_stay_on_unlink")};
}

QString StayIndex::fillStatement() {
    return QStringLiteral("INSERT INTO %1 (id, lo, hi, slo, shi) SELECT %2 FROM bookingslip")
        .arg(QLatin1String(Table), boxOf(QString()));
}

StayIndex::Touching StayIndex::touching(const Database& db, const QString& link, const QString& from,
                                        const QString& to) {
    if (db.isServer())
        return {QStringLiteral("bookingslip AS ") + link,
                QStringLiteral("bw_stay(%1.StayFrom, %1.StayTo) && bw_stay(?, ?)").arg(link),
                {from, to}};
    qint64 upper = 0, lower = 0;
    span(from, to, &upper, &lower);
    return {QStringLiteral("%1 AS r CROSS JOIN bookingslip AS %2").arg(QLatin1String(Table), link),
            QStringLiteral("r.lo <= ? AND r.hi >= ? AND %1.id = r.id").arg(link),
            {upper, lower}};
}

StayIndex::Touching StayIndex::touching(const Database& db, const QString& link, const QString& from, const QString& to,
                                        qint64 lowSlip, qint64 highSlip) {
    Touching links = touching(db, link, from, to);
    if (!db.isServer()) {
        links.where += QStringLiteral(" AND r.slo <= ? AND r.shi >= ?");
        links.values << highSlip << lowSlip;
    }
    return links;
}

StayIndex::Read StayIndex::boxesMeeting(const QString& from, const QString& to, const QString& otherwise,
                                        const QVariantList& otherwiseValues) {
    qint64 upper = 0, lower = 0;
    span(from, to, &upper, &lower);
    // A box is its stay's minutes widened by one (and the float by one more) either way: a box
    // above from's minute and below to's starts after from and ends before to. Stored texts in
    // order compare as their moments do.
    qint64 above = kAxisHigh, below = kAxisLow;
    qint64 a = 0, b = 0;
    if (minuteOf(from, &a) && minuteOf(to, &b) && from <= to) {
        above = a;
        below = b;
    }
    Read read;
    read.sql = QStringLiteral("SELECT r.id, CASE WHEN r.lo > ? AND r.hi < ? AND r.slo = r.shi THEN r.slo ELSE (%1) END"
                              " FROM %2 AS r WHERE r.lo <= ? AND r.hi >= ?")
                   .arg(otherwise, QLatin1String(Table));
    read.values << above << below;
    read.values += otherwiseValues;
    read.values << upper << lower;
    return read;
}

bool StayIndex::present(const Database& db) {
    if (db.isServer())
        return true; // part of the server's schema
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?"), {QLatin1String(Table)})
               .toLongLong() > 0;
}

bool StayIndex::upgrade(Database& db, QString* error) {
    QVariant has;
    if (!db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?"), {QLatin1String(Table)}, &has,
                   error))
        return false;
    if (has.toLongLong() > 0)
        return true;
    Transaction tx(db);
    if (!tx.ok()) {
        if (error)
            *error = tx.error();
        return false;
    }
    for (const QString& statement : statements())
        if (!db.exec(statement, {}, error))
            return false;
    return db.exec(fillStatement(), {}, error) && tx.commit(error);
}

bool StayIndex::minuteOf(const QString& stored, qint64* minute) {
    QDate date;
    QTime time;
    if (!SqlDateParts::splitStored(stored.toLatin1(), &date, &time))
        return false;
    *minute = QDate(2000, 1, 1).daysTo(date) * 1440 + time.hour() * 60 + time.minute();
    return true;
}

void StayIndex::span(const QString& from, const QString& to, qint64* upper, qint64* lower) {
    qint64 a = 0, b = 0;
    if (!minuteOf(from, &a) || !minuteOf(to, &b)) {
        *upper = kAxisHigh;
        *lower = kAxisLow;
        return;
    }
    // A stored moment lies within its minute and the next; the boxes are rounded outwards too.
    *upper = qBound(kAxisLow, std::max(a, b) + 1, kAxisHigh);
    *lower = qBound(kAxisLow, std::min(a, b), kAxisHigh);
}
