// The slips step of the booking wizard: the slips free for a booking's week-long stay listed and
// the grid filled and drawn, beside its floor, on the marinas of the day list's bench.
//
// Floor: the same free slips, in the slip table's order, with the booking's own slips marked,
// read with the raw sqlite3 C API in the best form we know, without a join:
// - the booking's stay (its row by rowid), its own links (id and slip, from the covering
//   (BookingID, SlipID) index) and the links of expired holds (the partial index of the holds,
//   then the links by booking); neither kind blocks anything;
// - the stay index's boxes meeting the stay, read alone: a box strictly inside the stay (and
//   naming one slip) is a link whose stay lies within the new one, which the blocking rule always
//   blocks, so its slip is marked busy from the box; a box at the stay's edges is decided by the
//   blocking rule on its link's own stay copy (the link's row by rowid, in a subquery of the same
//   statement: a statement stepped per edge costs more in calls than the rule);
// - one pass over the slip table against the busy bitmap, the free slips' columns read as they
//   are stored (lengths written in their shortest form by std::to_chars).
// Then the grid's visible rows drawn plainly with QPainter (six texts each) into an image of the
// grid's size. Statements prepared once; connection in the program's mode (openFloor).
//
// The booking is an existing one of the marina (seven nights, the first arriving on or after the
// middle day; on a tiny marina whichever arrives first from then), as when the operator edits it: nothing is written,
// so no scratch copy is needed.
#include "BenchMarina.h"
#include "booking/SlipAvailability.h"
#include "booking/ui/SlipGrid.h"
#include "booking/ui/SlipGridModel.h"
#include "data/SqlDateTime.h"
#include "platform/Clock.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Kind { Main, Seasonal, Small, Huge };

const BenchMarina& marina(Kind kind) {
    switch (kind) {
    case Kind::Seasonal:
        return BenchMarina::get(BenchMarina::seasonalPlan());
    case Kind::Small:
        return BenchMarina::get(BenchMarina::smallPlan());
    case Kind::Huge:
        return BenchMarina::get(BenchMarina::hugePlan());
    case Kind::Main:
        break;
    }
    return BenchMarina::standard();
}

qint64 weekLongBooking(const BenchMarina& m) {
    // Found once per marina: the benchmark library runs each benchmark several times.
    static std::map<QString, qint64> found;
    const auto known = found.find(m.path);
    if (known != found.end())
        return known->second;
    return found[m.path] =
               m.db->scalar(QStringLiteral("SELECT id FROM booking WHERE FromDate >= ? ORDER BY julianday(ToDate) - "
                                           "julianday(FromDate) BETWEEN 7 AND 8 DESC, FromDate LIMIT 1"),
                            {SqlDateTime::dayStart(m.middleDay())})
                   .toLongLong();
}

void BM_FreeSlips_Wizard(benchmark::State& state, Kind kind) {
    const BenchMarina& m = marina(kind);
    const qint64 booking = m.db ? weekLongBooking(m) : 0;
    if (booking == 0) {
        state.SkipWithError("no marina or no week-long booking");
        return;
    }
    SlipGrid grid;
    grid.resize(900, 500);
    grid.show();
    for (auto _ : state) {
        QList<FreeSlip> slips;
        if (!SlipAvailability::listFreeSlips(*m.db, booking, &slips)) {
            state.SkipWithError("listing failed");
            return;
        }
        grid.slipModel()->setSlips(std::move(slips));
        grid.viewport()->repaint();
    }
    state.counters["free"] = grid.slipModel()->rowCount();
    state.counters["bookings"] = double(m.plan.bookings);
}

struct FloorSlip {
    sqlite3_int64 id;
    std::string name, length, width, notes;
    bool rail, power, selected;
};

// A REAL as its shortest decimal form (12.5, 12), as the grid shows it; anything else as text.
std::string number(sqlite3_stmt* s, int c) {
    if (sqlite3_column_type(s, c) != SQLITE_FLOAT) {
        const unsigned char* t = sqlite3_column_text(s, c);
        return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(s, c))) : std::string();
    }
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, sqlite3_column_double(s, c));
    return std::string(digits, result.ptr);
}

std::string text(sqlite3_stmt* s, int c) {
    const unsigned char* t = sqlite3_column_text(s, c);
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(s, c))) : std::string();
}

struct Statements {
    sqlite3_stmt *stay = nullptr, *own = nullptr, *expired = nullptr, *boxes = nullptr, *slips = nullptr;
    ~Statements() {
        for (sqlite3_stmt* s : {stay, own, expired, boxes, slips})
            sqlite3_finalize(s);
    }
};

// Minutes from 2000-01-01 of a stored date-time, the stay index's axis.
sqlite3_int64 minuteOf(const std::string& stored) {
    const QDateTime t = SqlDateTime::fromSql(QString::fromStdString(stored));
    return QDate(2000, 1, 1).daysTo(t.date()) * 1440 + t.time().hour() * 60 + t.time().minute();
}

void BM_FreeSlips_Floor(benchmark::State& state, Kind kind) {
    const BenchMarina& m = marina(kind);
    const qint64 booking = m.db ? weekLongBooking(m) : 0;
    sqlite3* db = nullptr;
    if (booking == 0 || openFloor(m.path.toUtf8().constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the marina");
        sqlite3_close(db);
        return;
    }
    Statements st;
    auto prepare = [db](const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v2(db, sql, -1, stmt, nullptr) == SQLITE_OK;
    };
    const bool prepared =
        prepare("SELECT FromDate, ToDate FROM booking WHERE id = ?1", &st.stay) &&
        prepare("SELECT id, SlipID FROM bookingslip WHERE BookingID = ?1", &st.own) &&
        prepare("SELECT l.id FROM booking AS b CROSS JOIN bookingslip AS l WHERE b.State <> 'confirmed' AND "
                "b.State = 'held' AND b.HeldUntil < ?1 AND l.BookingID = b.id",
                &st.expired) &&
        prepare("SELECT r.id, CASE WHEN r.lo > ?3 AND r.hi < ?4 AND r.slo = r.shi THEN r.slo ELSE (SELECT l.SlipID "
                "FROM bookingslip AS l WHERE l.id = r.id AND ((?5 >= l.StayFrom AND ?5 <= l.StayTo) OR (?6 >= "
                "l.StayFrom AND ?6 <= l.StayTo) OR (l.StayFrom >= ?5 AND l.StayTo <= ?6))) END "
                "FROM bookingslip_stay AS r WHERE r.lo <= ?1 AND r.hi >= ?2",
                &st.boxes) &&
        prepare("SELECT id, name, israilslip, length, width, haspower, notes FROM slip", &st.slips);
    if (!prepared) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    SlipGrid shape; // only for the size, columns and font the floor draws with
    shape.resize(900, 500);
    shape.show();
    QImage image(shape.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const int rowHeight = shape.verticalHeader()->defaultSectionSize();
    std::vector<int> edges;
    for (int c = 0; c < shape.model()->columnCount(); ++c)
        edges.push_back(shape.columnViewportPosition(c));
    edges.push_back(shape.viewport()->width());

    std::vector<FloorSlip> slips;
    std::vector<bool> busy, own;
    std::vector<sqlite3_int64> skipped; // the links that block nothing: the booking's own, expired holds'
    const QByteArray now = SqlDateTime::toSql(Clock::now()).toUtf8();
    for (auto _ : state) {
        sqlite3_reset(st.stay);
        sqlite3_bind_int64(st.stay, 1, booking);
        if (sqlite3_step(st.stay) != SQLITE_ROW)
            break;
        const std::string from = text(st.stay, 0), to = text(st.stay, 1);
        busy.assign(busy.size(), false);
        own.assign(own.size(), false);
        skipped.clear();
        auto mark = [](std::vector<bool>& bits, sqlite3_int64 id) {
            if (id < 0)
                return;
            if (size_t(id) >= bits.size())
                bits.resize(size_t(id) + 1, false);
            bits[size_t(id)] = true;
        };
        sqlite3_reset(st.own);
        sqlite3_bind_int64(st.own, 1, booking);
        while (sqlite3_step(st.own) == SQLITE_ROW) {
            skipped.push_back(sqlite3_column_int64(st.own, 0));
            if (sqlite3_column_type(st.own, 1) == SQLITE_INTEGER)
                mark(own, sqlite3_column_int64(st.own, 1));
        }
        sqlite3_reset(st.expired);
        sqlite3_bind_text(st.expired, 1, now.constData(), int(now.size()), SQLITE_STATIC);
        while (sqlite3_step(st.expired) == SQLITE_ROW)
            skipped.push_back(sqlite3_column_int64(st.expired, 0));
        std::sort(skipped.begin(), skipped.end());

        // Both stays in the stored form and in order: a box strictly inside is a stay within it.
        const bool ordered = from.size() == 19 && to.size() == 19 && from <= to;
        const sqlite3_int64 mFrom = minuteOf(from), mTo = minuteOf(to);
        sqlite3_reset(st.boxes);
        sqlite3_bind_int64(st.boxes, 1, mTo + 1);
        sqlite3_bind_int64(st.boxes, 2, mFrom);
        sqlite3_bind_int64(st.boxes, 3, ordered ? mFrom : std::numeric_limits<int>::max());
        sqlite3_bind_int64(st.boxes, 4, ordered ? mTo : std::numeric_limits<int>::min());
        sqlite3_bind_text(st.boxes, 5, from.data(), int(from.size()), SQLITE_STATIC);
        sqlite3_bind_text(st.boxes, 6, to.data(), int(to.size()), SQLITE_STATIC);
        while (sqlite3_step(st.boxes) == SQLITE_ROW)
            if (sqlite3_column_type(st.boxes, 1) == SQLITE_INTEGER &&
                !std::binary_search(skipped.begin(), skipped.end(), sqlite3_column_int64(st.boxes, 0)))
                mark(busy, sqlite3_column_int64(st.boxes, 1));
        slips.clear();
        sqlite3_reset(st.slips);
        while (sqlite3_step(st.slips) == SQLITE_ROW) {
            const sqlite3_int64 id = sqlite3_column_int64(st.slips, 0);
            if (id >= 0 && size_t(id) < busy.size() && busy[size_t(id)])
                continue;
            slips.push_back({id, text(st.slips, 1), number(st.slips, 3), number(st.slips, 4), text(st.slips, 6),
                             sqlite3_column_int64(st.slips, 2) != 0, sqlite3_column_int64(st.slips, 5) != 0,
                             id >= 0 && size_t(id) < own.size() && own[size_t(id)]});
        }
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.setFont(shape.font());
        for (size_t row = 0; row < slips.size() && int(row) * rowHeight < image.height(); ++row) {
            const FloorSlip& s = slips[row];
            const QRect line(0, int(row) * rowHeight, image.width(), rowHeight);
            if (s.selected)
                p.fillRect(line, QColor(0, 0, 128));
            const QString texts[6] = {QString::fromStdString(s.name),
                                      s.rail ? QStringLiteral("Yes") : QStringLiteral("No"),
                                      QString::fromStdString(s.length),
                                      QString::fromStdString(s.width),
                                      s.power ? QStringLiteral("Yes") : QStringLiteral("No"),
                                      QString::fromStdString(s.notes)};
            for (size_t c = 0; c < 6 && c + 1 < edges.size(); ++c)
                p.drawText(QRect(edges[c], line.y(), edges[c + 1] - edges[c], rowHeight), Qt::AlignCenter, texts[c]);
        }
    }
    state.counters["free"] = double(slips.size());
    state.counters["bookings"] = double(m.plan.bookings);
    sqlite3_close(db);

    // The floor must be the program's free set, in its order, with the same slips selected and
    // the same texts.
    QList<FreeSlip> program;
    SlipAvailability::listFreeSlips(*m.db, booking, &program);
    bool same = program.size() == qsizetype(slips.size());
    for (qsizetype i = 0; same && i < program.size(); ++i) {
        const FreeSlip& p = program.at(i);
        const FloorSlip& f = slips[size_t(i)];
        same = p.id == f.id && p.selected == f.selected && p.name.toStdString() == f.name &&
               p.length.toStdString() == f.length && p.width.toStdString() == f.width;
    }
    if (!same)
        state.SkipWithError("the floor's free slips differ from the program's");
}

} // namespace

BENCHMARK_CAPTURE(BM_FreeSlips_Wizard, 200k, Kind::Main)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreeSlips_Floor, 200k, Kind::Main)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreeSlips_Wizard, 200k_seasonal, Kind::Seasonal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreeSlips_Floor, 200k_seasonal, Kind::Seasonal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreeSlips_Wizard, 20k_1year, Kind::Small)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreeSlips_Floor, 20k_1year, Kind::Small)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreeSlips_Wizard, 2M_100years, Kind::Huge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FreeSlips_Floor, 2M_100years, Kind::Huge)->Unit(benchmark::kMillisecond);
