// The slips step of the booking wizard: the slips free for a booking's week-long stay listed and
// the grid filled and drawn, beside its floor, on the marinas of the day list's bench.
//
// Floor: the same free slips, in the slip table's order, with the booking's own slips marked,
// read with the raw sqlite3 C API in the best form we know, without a join: the busy and own bits
// of the booking's stay as FreeSetFloor reads them (the booking's stay, its own links and the
// expired holds' links, the stay index's boxes meeting the stay with the edges decided on the links'
// own stay copies), then one pass over the slip table against them, the free slips' columns read as
// they are stored (lengths written in their shortest form by std::to_chars). Then the grid's
// visible rows drawn plainly with QPainter (six texts each) into an image of the grid's size.
// Statements prepared once; connection in the program's mode (openFloor).
//
// The booking is an existing one of the marina (seven nights, the first arriving on or after the
// middle day; on a tiny marina whichever arrives first from then), as when the operator edits it:
// nothing is written, so no scratch copy is needed.
#include "BenchMarina.h"
#include "FreeSetFloor.h"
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

void BM_FreeSlips_Floor(benchmark::State& state, Kind kind) {
    const BenchMarina& m = marina(kind);
    const qint64 booking = m.db ? weekLongBooking(m) : 0;
    sqlite3* db = nullptr;
    if (booking == 0 || openFloor(m.path.toUtf8().constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the marina");
        sqlite3_close(db);
        return;
    }
    FreeSetFloor freeSet;
    if (!freeSet.prepare(db, "SELECT id, name, israilslip, length, width, haspower, notes FROM slip")) {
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
            slips.push_back({id, columnText(slipRows, 1), columnNumber(slipRows, 3), columnNumber(slipRows, 4),
                             columnText(slipRows, 6), sqlite3_column_int64(slipRows, 2) != 0,
                             sqlite3_column_int64(slipRows, 5) != 0, freeSet.own(id)});
        }
        drawRows(image, shape.font(), rowHeight, edges, slips);
    }
    state.counters["free"] = double(slips.size());
    state.counters["bookings"] = double(m.plan.bookings);
    sqlite3_close_v2(db);

    // The floor must be the program's free set, in its order, with the same slips selected and
    // the same texts.
    QList<FreeSlip> program;
    SlipAvailability::listFreeSlips(*m.db, booking, &program);
    if (!sameAsProgram(program, slips))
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
