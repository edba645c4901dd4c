#include "views/CalendarWindow.h"

#include "context/ShownForms.h"
#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/StayIndex.h"
#include "data/StayWindow.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {
// Up to this length of the longest stay, the walk from the arrival bound along the slips' index
// reads fewer rows than the stay index's box search costs.
constexpr double kShortStayDays = 62;

// Stored date-times begin with "yyyy-MM-dd"; only the day counts for a cell. Read by hand: the
// general date parser costs more than the rest of a refresh's work on a row.
QDate dayOf(QByteArrayView text) {
    if (text.size() >= 10 && text.at(4) == '-' && text.at(7) == '-') {
        int parts[3] = {0, 0, 0};
        const int starts[3] = {0, 5, 8};
        const int lengths[3] = {4, 2, 2};
        bool digits = true;
        for (int p = 0; p < 3 && digits; ++p) {
            for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
                const char c = text.at(i);
                digits = digits && c >= '0' && c <= '9';
                parts[p] = parts[p] * 10 + (c - '0');
            }
        }
        const QDate day(parts[0], parts[1], parts[2]);
        if (digits && day.isValid())
            return day;
    }
    return SqlDateTime::fromSql(QString::fromUtf8(text)).date();
}

QString dateAndTime(const QDateTime& moment) {
    const QLocale locale;
    return locale.toString(moment.date(), ShownForms::shortDate()) + QLatin1Char(' ') +
           locale.toString(moment.time(), ShownForms::timeOfDay());
}

QString noCustomer() {
    return QCoreApplication::translate("CalendarWindow", "No customer");
}
} // namespace

bool CalendarWindow::ReadFacts(const Database& db, Facts* facts, QString* error) {
    *facts = Facts();
    if (!db.forEachRow(
            QStringLiteral("SELECT count(*) FROM slip"), {},
            [facts](const RowView& row) { facts->slips = int(row.int64(0)); }, error))
        return false;
    facts->indexed = !db.isServer() && StayIndex::present(db);
    QString failure;
    facts->stays = StayLengths::read(db, &failure);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

bool CalendarWindow::ReadSlips(const Database& db, int first, int count, QList<Slip>* slips, QString* error) {
    slips->clear();
    if (count <= 0)
        return true;
    return db.forEachRow(
        QStringLiteral("SELECT id, name FROM slip ORDER BY id LIMIT ? OFFSET ?"), {count, qMax(0, first)},
        [slips](const RowView& row) {
            const QByteArrayView name = row.text(1);
            slips->append({row.int64(0), QString::fromUtf8(name.data(), name.size())});
        },
        error);
}

bool CalendarWindow::BookedCells(const Database& db, const Facts& facts, const QDate& firstDay, int days,
                                 const QList<qint64>& slipIds, QVector<qint64>* result, QString* error,
                                 QSet<qint64>* heldIds) {
    const int columns = int(slipIds.size());
    *result = QVector<qint64>(qMax(0, days) * columns, 0);
    if (days <= 0 || columns == 0 || !firstDay.isValid())
        return true;
    QVector<qint64>& cells = *result;

    QHash<qint64, int> columnOfSlip;
    columnOfSlip.reserve(columns);
    for (int c = 0; c < columns; ++c)
        columnOfSlip.insert(slipIds.at(c), c);

    // Every stay that touches the days from S to E (S and E as the calendar always asked for
    // them: the first day and the day after the grid's last row), on the slips on screen, laid
    // into the cells in the later-arrival order of each slip (the cells of a slip depend on its
    // own stays alone). Each link holds its booking's stay dates (kept by the schema's triggers),
    // so while the stays are short they come from the (SlipID, StayFrom, StayTo, BookingID) index
    // alone, in its order: for each slip the arrivals from the lower bound to E, a few rows (the
    // bound changes no result: no stay arriving earlier is long enough to reach S). Once some
    // stay runs for months (seasonal berths, one booking of decades) that bound reaches far back,
    // and on a file the boxes of the stay index that meet the days on the slips' ids find them
    // instead, however long the stays are.
    const QString start = SqlDateTime::dayStart(firstDay);
    const QString end = SqlDateTime::dayStart(firstDay.addDays(days + 1));
    QString marks;
    QVariantList ids;
    ids.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        marks += c == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        ids << slipIds.at(c);
    }
    const QString held = StayWindow::heldFlag(QStringLiteral("bs.BookingID"));
    QVariantList values;
    QString sql;
    if (facts.indexed && (!facts.stays.trusted || facts.stays.longestDays > kShortStayDays)) {
        const auto [lowSlip, highSlip] = std::minmax_element(slipIds.cbegin(), slipIds.cend());
        const StayWindow::Links links = StayWindow::touching(db, QStringLiteral("bs"), start, end,
                                                             StayWindow::Count::Busy, std::pair(*lowSlip, *highSlip));
        values = links.values;
        values += ids;
        values << end << start;
        sql = QStringLiteral("SELECT bs.BookingID, bs.StayFrom, bs.StayTo, bs.SlipID, %1 FROM %2 WHERE %3 AND "
                             "bs.SlipID IN (%4) AND bs.StayFrom <= ? AND bs.StayTo >= ? "
                             "ORDER BY bs.StayFrom, bs.StayTo, bs.BookingID")
                  .arg(held, links.from, links.where, marks);
    } else {
        const StayWindow::Links busy = StayWindow::counts(QStringLiteral("bs.BookingID"), StayWindow::Count::Busy);
        values = ids;
        values << facts.stays.earliestArrivalReaching(QDateTime(firstDay, QTime(0, 0))) << end << start;
        values += busy.values;
        sql = QStringLiteral("SELECT bs.BookingID, bs.StayFrom, bs.StayTo, bs.SlipID, %1 FROM bookingslip AS bs "
                             "WHERE bs.SlipID IN (%2) AND bs.StayFrom >= ? AND bs.StayFrom <= ? "
                             "AND bs.StayTo >= ? AND %3 ORDER BY bs.SlipID, bs.StayFrom, bs.StayTo, bs.BookingID")
                  .arg(held, marks, busy.where);
    }
    const auto lay = [&](const RowView& row) {
        const auto column = columnOfSlip.constFind(row.int64(3));
        if (column == columnOfSlip.constEnd())
            return;
        const QDate arrival = dayOf(row.text(1));
        const QDate departure = dayOf(row.text(2));
        if (!arrival.isValid() || !departure.isValid())
            return;
        const qint64 id = row.int64(0);
        if (heldIds && row.int64(4) != 0)
            heldIds->insert(id);
        const qint64 firstRow = qMax<qint64>(0, firstDay.daysTo(arrival));
        const qint64 endRow = qMin<qint64>(days, firstDay.daysTo(departure));
        for (qint64 r = firstRow; r < endRow; ++r)
            cells[r * columns + *column] = id;
    };
    return db.forEachRow(sql, values, lay, error);
}

QString CalendarWindow::BookingTip(const Database& db, qint64 bookingId) {
    Query q = db.query(QStringLiteral("SELECT b.FromDate, b.ToDate, c.FirstName, c.LastName, c.BusinessName "
                                      "FROM booking AS b LEFT JOIN customer AS c ON c.ID = b.customerid "
                                      "WHERE b.id = ?"),
                       {bookingId});
    if (!q.next())
        return !q.ok()
                   ? QCoreApplication::translate("CalendarWindow", "The booking could not be read.\n%1").arg(q.error())
                   : QString();
    QString who = (q.value(2).toString() + QLatin1Char(' ') + q.value(3).toString()).trimmed();
    if (who.isEmpty())
        who = q.value(4).toString().trimmed();
    if (who.isEmpty())
        who = noCustomer();
    const QDateTime from = SqlDateTime::fromSql(q.value(0));
    const QDateTime to = SqlDateTime::fromSql(q.value(1));
    const qint64 nights = from.date().daysTo(to.date());
    return (nights == 1 ? QCoreApplication::translate("CalendarWindow", "%1\n%2 to %3 (%4 night)")
                        : QCoreApplication::translate("CalendarWindow", "%1\n%2 to %3 (%4 nights)"))
        .arg(who, dateAndTime(from), dateAndTime(to), QString::number(nights));
}

bool CalendarWindow::BookingHolder(const Database& db, qint64 bookingId, QString* who, QString* error) {
    Query q = db.query(QStringLiteral("SELECT c.FirstName, c.LastName, c.BusinessName "
                                      "FROM booking AS b LEFT JOIN customer AS c ON c.ID = b.customerid "
                                      "WHERE b.id = ?"),
                       {bookingId});
    if (!q.next()) {
        if (!q.ok()) {
            if (error)
                *error = q.error();
            return false;
        }
        *who = noCustomer();
        return true;
    }
    QString name = (q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString()).trimmed();
    if (name.isEmpty())
        name = q.value(2).toString().trimmed();
    *who = name.isEmpty() ? noCustomer() : name;
    return true;
}
