// The slips step of the booking wizard with the fit filter: the free slips of a booking's week-long
// stay that a boat of given measures fits, the closest fit first, listed and drawn, beside its
// floor, on the standard marina (5,000 slips).
//
// Floor: the free set's bits read by FreeSetFloor, as the free-slip floor reads them (the booking's
// stay, its own links and the expired holds' links, the stay index's boxes), one pass over the slips
// against them, the measures read as stored with each free slip and tested in place against the boat
// (the same allowances, read once from the marina's settings before the loop, as the wizard holds
// them), the slips that fit ordered by their spare length, beam and depth (unknowns last) with a plain
// std::stable_sort, and the grid's visible rows drawn plainly with QPainter. Statements prepared
// once; connection in the program's mode (openFloor).
#include "BenchMarina.h"
#include "FreeSetFloor.h"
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
#include <cmath>
#include <limits>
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

void BM_FitSlips_Floor(benchmark::State& state) {
    const BenchMarina& m = BenchMarina::standard();
    const qint64 booking = m.db ? weekLongBooking(m) : 0;
    sqlite3* db = nullptr;
    if (booking == 0 || openFloor(m.path.toUtf8().constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the marina");
        sqlite3_close(db);
        return;
    }
    FreeSetFloor freeSet;
    if (!freeSet.prepare(db, "SELECT id, name, israilslip, length, width, haspower, notes, Depth FROM slip")) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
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
    sqlite3_stmt* const slipRows = freeSet.slips();
    const QByteArray now = SqlDateTime::toSql(Clock::now()).toUtf8();
    for (auto _ : state) {
        if (!freeSet.mark(booking, now))
            break;
        slips.clear();
        sqlite3_reset(slipRows);
        while (sqlite3_step(slipRows) == SQLITE_ROW) {
            const sqlite3_int64 id = sqlite3_column_int64(slipRows, 0);
            if (freeSet.busy(id))
                continue;
            // NaN compares false: an unknown measure never blocks.
            const double spareLength = measure(slipRows, 3, true) + limits.overhang - *kBoat.loa;
            const double spareBeam = measure(slipRows, 4, true) - limits.sideClearance - *kBoat.beam;
            const double spareDepth = measure(slipRows, 7, false) - limits.keelClearance - *kBoat.draft;
            const bool selected = freeSet.own(id);
            const bool fits = !(spareLength < -1e-6) && !(spareBeam < -1e-6) && !(spareDepth < -1e-6);
            if (!fits && !selected)
                continue;
            slips.push_back({id,
                             columnText(slipRows, 1),
                             columnNumber(slipRows, 3),
                             columnNumber(slipRows, 4),
                             columnText(slipRows, 6),
                             sqlite3_column_int64(slipRows, 2) != 0,
                             sqlite3_column_int64(slipRows, 5) != 0,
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
        drawRows(image, shape.font(), rowHeight, edges, slips);
    }
    state.counters["fit"] = double(slips.size());
    state.counters["slips"] = double(m.plan.slips);
    sqlite3_close_v2(db);

    // The floor must be the program's list, in its order, with the same slips selected and the
    // same texts.
    QList<FreeSlip> program;
    SlipAvailability::listFreeSlipsThatFit(*m.db, booking, kBoat, limits, &program);
    if (!sameAsProgram(program, slips))
        state.SkipWithError("the floor's slips that fit differ from the program's");
}

} // namespace

BENCHMARK(BM_FitSlips_Wizard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitSlips_Floor)->Unit(benchmark::kMillisecond);
