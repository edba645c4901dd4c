#include "booking/SlipAvailability.h"

#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "data/StayIndex.h"
#include "data/StayLengths.h"
#include "data/StayWindow.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The blocking rule on a stay's two columns, with six places for F, F, T, T, F, T.
QString blocks(const QString& from, const QString& to) {
    return QStringLiteral("((? >= %1 AND ? <= %2) OR (? >= %1 AND ? <= %2) OR (%1 >= ? AND %2 <= ?))").arg(from, to);
}
const QString kBlocks = blocks(QStringLiteral("booking.FromDate"), QStringLiteral("booking.ToDate"));

QVariantList blockValues(const QString& from, const QString& to) {
    return {from, from, to, to, from, to};
}

// The zero date of the old date type: what a missing stay reads as.
QString zeroDate() {
    return SqlDateTime::toSql(QDate(1899, 12, 30), QTime(0, 0));
}

} // namespace

bool SlipAvailability::IsSlipAvailable(Database& db, qint64 bookingId, qint64 slipId, const QDateTime& from,
                                       const QDateTime& to, QString* error) {
    QVariantList values{bookingId, slipId};
    values += blockValues(SqlDateTime::toSql(from), SqlDateTime::toSql(to));
    const StayWindow::Links busy = StayWindow::counts(QStringLiteral("booking.id"), StayWindow::Count::Busy);
    values += busy.values;
    Query q = db.query(QStringLiteral("SELECT booking.id FROM booking, bookingslip"
                                      " WHERE booking.id <> ? AND bookingslip.SlipID = ?"
                                      " AND bookingslip.BookingID = booking.id AND ") +
                           kBlocks + QStringLiteral(" AND ") + busy.where + QStringLiteral(" LIMIT 1"),
                       values);
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    if (q.next())
        return false;
    // A read that stopped on a failure found nothing, which is not "free".
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return false;
    }
    return true;
}

SlipAvailability::Statement SlipAvailability::busySlipsStatement(Database& db, qint64 bookingId, const QString& from,
                                                                 const QString& to) {
    Statement s;
    if (StayIndex::present(db)) {
        // The links whose stay meets from..to, whatever the longest stay, decided by the blocking
        // rule on their own copy of the booking's stay: no look-up of the bookings.
        const StayWindow::Links links =
            StayWindow::touching(db, QStringLiteral("bookingslip"), from, to, StayWindow::Count::Busy);
        s.sql = QStringLiteral("SELECT bookingslip.SlipID FROM %1 WHERE %2 AND bookingslip.BookingID <> ? AND ")
                    .arg(links.from, links.where);
        s.values = links.values;
        s.values << bookingId;
        s.sql += blocks(QStringLiteral("bookingslip.StayFrom"), QStringLiteral("bookingslip.StayTo"));
        s.values += blockValues(from, to);
        return s;
    }
    const StayWindow::Links busy = StayWindow::counts(QStringLiteral("booking.id"), StayWindow::Count::Busy);
    s.sql = QStringLiteral("SELECT DISTINCT bookingslip.SlipID FROM booking, bookingslip"
                           " WHERE booking.id <> ? AND bookingslip.BookingID = booking.id AND %1 AND ")
                .arg(busy.where);
    s.values << bookingId;
    s.values += busy.values;
    // A stay that touches from..to arrived between the earliest arrival reaching the first moment
    // and the latest reaching back to the last (see StayLengths); bounding the arrival turns a scan
    // of half the table into a short index range without changing the result.
    const QDateTime f = SqlDateTime::fromSql(from);
    const QDateTime t = SqlDateTime::fromSql(to);
    const StayLengths lengths = StayLengths::read(db);
    if (lengths.trusted && f.isValid() && t.isValid()) {
        s.sql += QStringLiteral("booking.FromDate >= ? AND booking.FromDate <= ? AND ");
        s.values << lengths.earliestArrivalReaching(std::min(f, t)) << lengths.latestArrivalReaching(std::max(f, t));
    }
    s.sql += kBlocks;
    s.values += blockValues(from, to);
    return s;
}

namespace {

// Calls mark with every slip another booking holds during from..to. ownLinks are the links of the
// booking itself, sorted.
bool markBusy(Database& db, qint64 bookingId, const std::vector<qint64>& ownLinks, const QString& from,
              const QString& to, const std::function<void(qint64)>& mark, QString* error) {
    if (db.isServer() || !StayIndex::present(db)) {
        const SlipAvailability::Statement s = SlipAvailability::busySlipsStatement(db, bookingId, from, to);
        return db.forEachRow(
            s.sql, s.values,
            [&mark](const RowView& row) {
                if (row.kind(0) != RowView::Kind::Null)
                    mark(row.int64(0));
            },
            error);
    }
    // On a file the boxes alone answer most links: a link whose box lies inside the stay holds its
    // slip during it. Only the links at the stay's edges are read, and the blocking rule decides
    // on their own copy of the stay. The links that hold nothing are left out by id: the
    // booking's own and those of expired holds, which are few.
    std::vector<qint64> skipped = ownLinks;
    const StayWindow::Ids expired = StayWindow::uncountedLinks(StayWindow::Count::Busy);
    if (!db.forEachRow(
            expired.sql, expired.values, [&skipped](const RowView& row) { skipped.push_back(row.int64(0)); }, error))
        return false;
    std::sort(skipped.begin(), skipped.end());
    const StayIndex::Read boxes =
        StayIndex::boxesMeeting(from, to,
                                QStringLiteral("SELECT l.SlipID FROM bookingslip AS l WHERE l.id = r.id AND ") +
                                    blocks(QStringLiteral("l.StayFrom"), QStringLiteral("l.StayTo")),
                                blockValues(from, to));
    return db.forEachRow(
        boxes.sql, boxes.values,
        [&](const RowView& row) {
            if (row.kind(1) != RowView::Kind::Null && !std::binary_search(skipped.begin(), skipped.end(), row.int64(0)))
                mark(row.int64(1));
        },
        error);
}

// Slip ids, as a bitmap where they are small.
class SlipIds {
public:
    void insert(qint64 id) {
        if (id >= 0 && id < kDense) {
            if (size_t(id) >= m_bits.size())
                m_bits.resize(size_t(id) + 1, false);
            m_bits[size_t(id)] = true;
        } else {
            m_other.insert(id);
        }
    }
    bool contains(qint64 id) const {
        if (id >= 0 && id < kDense)
            return size_t(id) < m_bits.size() && m_bits[size_t(id)];
        return m_other.contains(id);
    }

private:
    static constexpr qint64 kDense = qint64(1) << 24;
    std::vector<bool> m_bits;
    QSet<qint64> m_other;
};

// The links of a booking, sorted, and the slips they name.
bool ownLinks(Database& db, qint64 bookingId, std::vector<qint64>* links, SlipIds* slips, QString* error) {
    const bool ok = db.forEachRow(
        QStringLiteral("SELECT id, SlipID FROM bookingslip WHERE BookingID = ?"), {bookingId},
        [&](const RowView& row) {
            links->push_back(row.int64(0));
            if (slips && row.kind(1) != RowView::Kind::Null)
                slips->insert(row.int64(1));
        },
        error);
    std::sort(links->begin(), links->end());
    return ok;
}

} // namespace

bool SlipAvailability::busySlips(Database& db, qint64 bookingId, const QString& from, const QString& to,
                                 QSet<qint64>* busy, QString* error) {
    std::vector<qint64> links;
    return ownLinks(db, bookingId, &links, nullptr, error) &&
           markBusy(
               db, bookingId, links, from, to, [busy](qint64 id) { busy->insert(id); }, error);
}

bool SlipAvailability::bookingStay(Database& db, qint64 bookingId, QString* from, QString* to, QString* error) {
    *from = *to = zeroDate();
    // No such booking is the zero stay; a failed read is not.
    auto stored = [](const RowView& row, int column, QString* text) {
        const QByteArrayView bytes = row.text(column);
        const QDateTime moment = SqlDateTime::fromSql(QString::fromUtf8(bytes.data(), bytes.size()));
        if (moment.isValid())
            *text = SqlDateTime::toSql(moment);
    };
    return db.forEachRow(
        QStringLiteral("SELECT fromdate, todate FROM booking WHERE id = ?"), {bookingId},
        [&](const RowView& row) {
            stored(row, 0, from);
            stored(row, 1, to);
        },
        error);
}

bool SlipAvailability::listFreeSlips(Database& db, qint64 bookingId, QList<FreeSlip>* slips, QString* error) {
    slips->clear();
    QString from, to;
    // The zero stay of an unreadable booking would list every slip as free.
    if (!bookingStay(db, bookingId, &from, &to, error))
        return false;
    std::vector<qint64> links;
    SlipIds own, busy;
    if (!ownLinks(db, bookingId, &links, &own, error) ||
        !markBusy(
            db, bookingId, links, from, to, [&busy](qint64 id) { busy.insert(id); }, error))
        return false;

    // One pass over the slips, the busy ones passed over before anything is made of them. The
    // columns are read as stored: a large marina lists thousands, and a value object per column
    // would cost more than the statement. Lengths are shown as the number they hold (12.5, 12),
    // as a value read through Qt shows it; anything but a number as its text.
    QHash<double, QString> shown; // a marina's slips share a few dozen lengths
    auto text = [](const RowView& row, int column) {
        if (row.kind(column) == RowView::Kind::Null)
            return QString();
        const QByteArrayView bytes = row.text(column);
        return QString::fromUtf8(bytes.data(), bytes.size());
    };
    auto number = [&](const RowView& row, int column, const char* name, qint64 id) {
        switch (row.kind(column)) {
        case RowView::Kind::Null:
            return QString();
        case RowView::Kind::Real: {
            const double value = row.real(column) == 0 ? 0.0 : row.real(column); // no "-0"
            auto found = shown.constFind(value);
            if (found == shown.constEnd())
                found = shown.insert(value, QString::number(value, 'g', QLocale::FloatingPointShortest));
            return *found;
        }
        case RowView::Kind::Integer:
            return QString::number(row.int64(column));
        case RowView::Kind::Text:
            return text(row, column);
        case RowView::Kind::Other:
            break;
        }
        const QVariant value =
            db.scalar(QStringLiteral("SELECT %1 FROM slip WHERE id = ?").arg(QLatin1String(name)), {id});
        return value.isNull() ? QString() : value.toString();
    };
    // A size as a number for the fit; a text that is no number is unknown.
    auto measure = [](const RowView& row, int column) -> std::optional<double> {
        switch (row.kind(column)) {
        case RowView::Kind::Real:
            return row.real(column);
        case RowView::Kind::Integer:
            return double(row.int64(column));
        case RowView::Kind::Text: {
            bool ok = false;
            const double value = QString::fromUtf8(row.text(column).data(), row.text(column).size()).toDouble(&ok);
            return ok ? std::optional<double>(value) : std::nullopt;
        }
        default:
            return std::nullopt;
        }
    };
    return db.forEachRow(
        QStringLiteral("SELECT id, name, israilslip, length, width, haspower, notes, Depth FROM slip"), {},
        [&](const RowView& row) {
            const qint64 id = row.int64(0);
            if (busy.contains(id))
                return;
            FreeSlip slip;
            slip.id = id;
            slip.name = text(row, 1);
            slip.railSlip = row.int64(2) != 0;
            slip.length = number(row, 3, "length", id);
            slip.width = number(row, 4, "width", id);
            slip.power = row.int64(5) != 0;
            slip.notes = text(row, 6);
            slip.selected = own.contains(id);
            slip.depth = number(row, 7, "Depth", id);
            slip.size = {measure(row, 3), measure(row, 4), measure(row, 7)};
            slips->append(std::move(slip));
        },
        error);
}

bool SlipAvailability::listFreeSlipsThatFit(Database& db, qint64 bookingId, const BoatSize& boat,
                                            const FitLimits& limits, QList<FreeSlip>* slips, QString* error) {
    QList<FreeSlip> free;
    if (!listFreeSlips(db, bookingId, &free, error))
        return false;
    struct Candidate {
        bool fits;
        FitRule::Spare spare;
        qsizetype index;
    };
    std::vector<Candidate> kept;
    kept.reserve(size_t(free.size()));
    for (qsizetype i = 0; i < free.size(); ++i) {
        FreeSlip& slip = free[i];
        slip.fits = FitRule::fits(boat, slip.size, limits);
        if (slip.fits || slip.selected)
            kept.push_back({slip.fits, FitRule::spare(boat, slip.size, limits), i});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) {
        if (a.fits != b.fits)
            return a.fits; // a held slip the boat does not fit comes last
        return FitRule::closerFit(a.spare, b.spare);
    });
    slips->clear();
    slips->reserve(qsizetype(kept.size()));
    for (const Candidate& c : kept)
        slips->append(std::move(free[c.index]));
    return true;
}
