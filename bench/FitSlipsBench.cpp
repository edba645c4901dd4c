// The slips step of the booking wizard with the fit filter: the free slips of a booking's week-long
// stay that a boat of given measures fits, the closest fit first, listed and drawn, beside its
// floor, on the standard marina (5,000 slips).
//
// Floor: the free set read as the free-slip floor reads it (FreeSlipsBench.cpp: the booking's stay,
// its own links and the expired holds' links, the stay index's boxes, one pass over the slips), the
// measures read as stored with each free slip and tested in place against the boat (the same
// allowances, read once from the marina's settings before the loop, as the wizard holds them),
// the slips that fit ordered by their spare length, beam and depth (unknowns last) with a plain
// std::stable_sort, and the grid's visible rows drawn plainly with QPainter. Statements prepared
// once; connection in the program's mode (openFloor).
#include "BenchMarina.h"
#include "booking/SlipAvailability.h"
#include "booking/ui/SlipGrid.h"
#include "booking/ui/SlipGridModel.h"
#include "context/MarinaSettings.h"
#include "data/SqlDateTime.h"
#include "platform/Clock.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A boat of the marina's common size (the generator's boats run from 6 to 29 long).
const BoatSize kBoat{12.0, 4.0, 1.7};

FitLimits limitsOf(const BenchMarina& m) {
    MarinaSettings settings;
    settings.load(*m.db);
    return FitLimits::of(settings);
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

void BM_FitSlips_Wizard(benchmark::State& state) {
    const BenchMarina& m = BenchMarina::standard();
    const qint64 booking = m.db ? weekLongBooking(m) : 0;
    if (booking == 0) {
        state.SkipWithError("no marina or no week-long booking");
        return;
    }
    const FitLimits limits = limitsOf(m);
    SlipGrid grid;
    grid.resize(900, 500);
    grid.show();
    for (auto _ : state) {
        QList<FreeSlip> slips;
        if (!SlipAvailability::listFreeSlipsThatFit(*m.db, booking, kBoat, limits, &slips)) {
            state.SkipWithError("listing failed");
            return;
        }
        grid.slipModel()->setSlips(std::move(slips));
        grid.viewport()->repaint();
    }
    state.counters["fit"] = grid.slipModel()->rowCount();
    state.counters["slips"] = double(m.plan.slips);
}

struct FloorSlip {
    sqlite3_int64 id;
    std::string name, length, width, notes;
    bool rail, power, selected, fits;
    double spare[3]; // length, beam, depth; NaN when unknown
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

void BM_FitSlips_Floor(benchmark::State& state) {
    const BenchMarina& m = BenchMarina::standard();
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
        prepare("SELECT id, name, israilslip, length, width, haspower, notes, Depth FROM slip", &st.slips);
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

    const FitLimits limits = m.db ? limitsOf(m) : FitLimits();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A stored measure as a number; a length or width of 0 was never measured.
    auto measure = [nan](sqlite3_stmt* s, int c, bool zeroUnknown) {
        const int type = sqlite3_column_type(s, c);
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
            return nan;
        const double v = sqlite3_column_double(s, c);
        return zeroUnknown && v <= 0 ? nan : v;
    };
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
            // NaN compares false: an unknown measure never blocks.
            const double spareLength = measure(st.slips, 3, true) + limits.overhang - *kBoat.loa;
            const double spareBeam = measure(st.slips, 4, true) - limits.sideClearance - *kBoat.beam;
            const double spareDepth = measure(st.slips, 7, false) - limits.keelClearance - *kBoat.draft;
            const bool selected = id >= 0 && size_t(id) < own.size() && own[size_t(id)];
            const bool fits = !(spareLength < -1e-6) && !(spareBeam < -1e-6) && !(spareDepth < -1e-6);
            if (!fits && !selected)
                continue;
            slips.push_back({id,
                             text(st.slips, 1),
                             number(st.slips, 3),
                             number(st.slips, 4),
                             text(st.slips, 6),
                             sqlite3_column_int64(st.slips, 2) != 0,
                             sqlite3_column_int64(st.slips, 5) != 0,
                             selected,
                             fits,
                             {spareLength, spareBeam, spareDepth}});
        }
        // Closest fit first; a held slip the boat does not fit after the rest.
        std::stable_sort(slips.begin(), slips.end(), [](const FloorSlip& a, const FloorSlip& b) {
            if (a.fits != b.fits)
                return a.fits;
            for (int k = 0; k < 3; ++k) {
                const bool aKnown = !std::isnan(a.spare[k]), bKnown = !std::isnan(b.spare[k]);
                if (aKnown != bKnown)
                    return aKnown;
                if (aKnown && a.spare[k] < b.spare[k] - 1e-6)
                    return true;
                if (aKnown && b.spare[k] < a.spare[k] - 1e-6)
                    return false;
            }
            return false;
        });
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
    state.counters["fit"] = double(slips.size());
    state.counters["slips"] = double(m.plan.slips);
    sqlite3_close(db);

    // The floor must be the program's list, in its order, with the same slips selected and the
    // same texts.
    QList<FreeSlip> program;
    SlipAvailability::listFreeSlipsThatFit(*m.db, booking, kBoat, limits, &program);
    bool same = program.size() == qsizetype(slips.size());
    for (qsizetype i = 0; same && i < program.size(); ++i) {
        const FreeSlip& p = program.at(i);
        const FloorSlip& f = slips[size_t(i)];
        same = p.id == f.id && p.selected == f.selected && p.name.toStdString() == f.name &&
               p.length.toStdString() == f.length && p.width.toStdString() == f.width;
    }
    if (!same)
        state.SkipWithError("the floor's slips that fit differ from the program's");
}

} // namespace

BENCHMARK(BM_FitSlips_Wizard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitSlips_Floor)->Unit(benchmark::kMillisecond);
