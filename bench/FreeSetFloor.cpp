/*
 * Works out which slips are taken during a booking's stay, for the benchmark floors. prepare
 * compiles the stay, own-link, expired-hold and stay-index queries once, along with the caller's
 * slip query. Each mark call then rebuilds two bit sets indexed by slip id: own, for slips linked
 * to the booking, and busy, for slips another link holds over an overlapping stay. Busy leaves out
 * the booking's own links and the links of holds already expired at now. The caller steps slips()
 * and tests busy and own per row, so mark must run before each pass.
 */
#include "FreeSetFloor.h"

#include "BenchMarina.h"
#include "data/SqlDateTime.h"

#include <QDateTime>

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

namespace {

// Minutes from 2000-01-01 of a stored date-time, the stay index's axis.
sqlite3_int64 minuteOf(const std::string& stored) {
    // Seconds are dropped, e.g. "2000-01-02 01:30:45" gives 1*1440 + 60 + 30 = 1530.
    const QDateTime t = SqlDateTime::fromSql(QString::fromStdString(stored));
    return QDate(2000, 1, 1).daysTo(t.date()) * 1440 + t.time().hour() * 60 + t.time().minute();
}

void setBit(std::vector<bool>& bits, sqlite3_int64 id) {
    // Negative ids are ignored, and the vector grows to the largest id seen, so its size follows
    // the highest slip id rather than the slip count.
    if (id < 0)
        return;
    if (size_t(id) >= bits.size())
        bits.resize(size_t(id) + 1, false);
    bits[size_t(id)] = true;
}

} // namespace

FreeSetFloor::~FreeSetFloor() {
    for (sqlite3_stmt* s : {m_stay, m_ownLinks, m_expired, m_boxes, m_slips})
        sqlite3_finalize(s);
}

bool FreeSetFloor::prepare(sqlite3* db, const char* slipsSql) {
    auto prepare = [db](const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v2(db, sql, -1, stmt, nullptr) == SQLITE_OK;
    };
    // The && stops at the first statement that fails, leaving the later ones unprepared; the
    // caller reports sqlite3_errmsg.
    return prepare("SELECT FromDate, ToDate FROM booking WHERE id = ?1", &m_stay) &&
           prepare("SELECT id, SlipID FROM bookingslip WHERE BookingID = ?1", &m_ownLinks) &&
           prepare("SELECT l.id FROM booking AS b CROSS JOIN bookingslip AS l WHERE b.State <> 'confirmed' AND "
                   "b.State = 'held' AND b.HeldUntil < ?1 AND l.BookingID = b.id",
                   &m_expired) &&
           prepare("SELECT r.id, CASE WHEN r.lo > ?3 AND r.hi < ?4 AND r.slo = r.shi THEN r.slo ELSE (SELECT "
                   "l.SlipID FROM bookingslip AS l WHERE l.id = r.id AND ((?5 >= l.StayFrom AND ?5 <= l.StayTo) OR "
                   "(?6 >= l.StayFrom AND ?6 <= l.StayTo) OR (l.StayFrom >= ?5 AND l.StayTo <= ?6))) END "
                   "FROM bookingslip_stay AS r WHERE r.lo <= ?1 AND r.hi >= ?2",
                   &m_boxes) &&
           prepare(slipsSql, &m_slips);
}

bool FreeSetFloor::mark(sqlite3_int64 booking, const QByteArray& now) {
    sqlite3_reset(m_stay);
    sqlite3_bind_int64(m_stay, 1, booking);
    if (sqlite3_step(m_stay) != SQLITE_ROW)
        return false;
    const std::string from = columnText(m_stay, 0), to = columnText(m_stay, 1);
    // The sizes grown by earlier calls are kept, so setBit resizes only when a larger id appears.
    m_busy.assign(m_busy.size(), false);
    m_own.assign(m_own.size(), false);
    m_skipped.clear();
    sqlite3_reset(m_ownLinks);
    sqlite3_bind_int64(m_ownLinks, 1, booking);
    while (sqlite3_step(m_ownLinks) == SQLITE_ROW) {
        m_skipped.push_back(sqlite3_column_int64(m_ownLinks, 0));
        if (sqlite3_column_type(m_ownLinks, 1) == SQLITE_INTEGER)
            setBit(m_own, sqlite3_column_int64(m_ownLinks, 1));
    }
    sqlite3_reset(m_expired);
    sqlite3_bind_text(m_expired, 1, now.constData(), int(now.size()), SQLITE_STATIC);
    while (sqlite3_step(m_expired) == SQLITE_ROW)
        m_skipped.push_back(sqlite3_column_int64(m_expired, 0));
    // Sorted so the box loop can test each link with binary_search.
    std::sort(m_skipped.begin(), m_skipped.end());

    // Both stays in the stored form and in order: a box strictly inside is a stay within it.
    const bool ordered = from.size() == 19 && to.size() == 19 && from <= to;
    const sqlite3_int64 mFrom = minuteOf(from), mTo = minuteOf(to);
    sqlite3_reset(m_boxes);
    // ?1 and ?2 pick boxes overlapping the stay in minutes, with the upper bound widened by one
    // minute because minuteOf drops seconds.
    sqlite3_bind_int64(m_boxes, 1, mTo + 1);
    sqlite3_bind_int64(m_boxes, 2, mFrom);
    // When the stays are not in order, INT_MAX and INT_MIN make r.lo > ?3 false. That disables the
    // shortcut, so every box goes through the exact text test on StayFrom and StayTo.
    sqlite3_bind_int64(m_boxes, 3, ordered ? mFrom : std::numeric_limits<int>::max());
    sqlite3_bind_int64(m_boxes, 4, ordered ? mTo : std::numeric_limits<int>::min());
    sqlite3_bind_text(m_boxes, 5, from.data(), int(from.size()), SQLITE_STATIC);
    sqlite3_bind_text(m_boxes, 6, to.data(), int(to.size()), SQLITE_STATIC);
    while (sqlite3_step(m_boxes) == SQLITE_ROW)
        if (sqlite3_column_type(m_boxes, 1) == SQLITE_INTEGER &&
            !std::binary_search(m_skipped.begin(), m_skipped.end(), sqlite3_column_int64(m_boxes, 0)))
            setBit(m_busy, sqlite3_column_int64(m_boxes, 1));
    return true;
}

std::string columnText(sqlite3_stmt* s, int c) {
    const unsigned char* t = sqlite3_column_text(s, c);
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(s, c))) : std::string();
}

std::string columnNumber(sqlite3_stmt* s, int c) {
    // Floats use to_chars' shortest round-trip form, so 12.5 gives "12.5". Other types use
    // SQLite's own text form.
    if (sqlite3_column_type(s, c) != SQLITE_FLOAT)
        return columnText(s, c);
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, sqlite3_column_double(s, c));
    return std::string(digits, result.ptr);
}

qint64 weekLongBooking(const BenchMarina& m) {
    // Found once per marina: the benchmark library runs each benchmark several times.
    static std::map<QString, qint64> found;
    const auto known = found.find(m.path);
    if (known != found.end())
        return known->second;
    // With DESC, stays of 7 to 8 days sort above the rest, then by earliest FromDate. If there is
    // none that long, the earliest booking from the middle day on is taken.
    return found[m.path] =
               m.db->scalar(QStringLiteral("SELECT id FROM booking WHERE FromDate >= ? ORDER BY julianday(ToDate) - "
                                           "julianday(FromDate) BETWEEN 7 AND 8 DESC, FromDate LIMIT 1"),
                            {SqlDateTime::dayStart(m.middleDay())})
                   .toLongLong();
}
