// The slips step of the booking wizard: listing the slips free for a one-week stay and filling
// the grid with them, beside its floor: the same free set read with the raw sqlite3 C API by the
// best statement form (one statement, the busy set excluded inside it, arrivals bounded by the
// longest stay).
#include "BenchMarina.h"
#include "booking/SlipAvailability.h"
#include "booking/ui/SlipGrid.h"
#include "booking/ui/SlipGridModel.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct FreeSlipsMarina {
    // The wizard adds a booking row: a scratch copy keeps the shared marina as generated.
    ScratchMarina scratch{BenchMarina::standard()};
    qint64 bookingId = 0;
    // A week in the middle of the generated years, when the marina is busiest with old and
    // new stays around it.
    const QString from = QStringLiteral("2025-07-01 09:00:00");
    const QString to = QStringLiteral("2025-07-08 14:00:00");

    FreeSlipsMarina() {
        // The booking in the wizard: a new row for that week, as Add Booking and the dates step
        // leave it.
        if (scratch.db && !scratch.db->insert(QStringLiteral("booking"), {{"FromDate", from}, {"ToDate", to}},
                                              &bookingId, &scratch.error))
            scratch.db.reset();
    }
};

FreeSlipsMarina& marina() {
    static FreeSlipsMarina m;
    return m;
}

std::set<qint64> ids(const QList<FreeSlip>& slips) {
    std::set<qint64> result;
    for (const FreeSlip& s : slips)
        result.insert(s.id);
    return result;
}

void BM_FreeSlips_Wizard(benchmark::State& state) {
    FreeSlipsMarina& m = marina();
    if (!m.scratch.db) {
        state.SkipWithError(qPrintable(m.scratch.error));
        return;
    }
    SlipGrid grid;
    grid.resize(900, 500);
    grid.show();
    for (auto _ : state) {
        QList<FreeSlip> slips;
        if (!SlipAvailability::listFreeSlips(*m.scratch.db, m.bookingId, &slips)) {
            state.SkipWithError("listing failed");
            return;
        }
        grid.slipModel()->setSlips(std::move(slips));
        grid.viewport()->repaint();
    }
    state.counters["free"] = grid.slipModel()->rowCount();
}
BENCHMARK(BM_FreeSlips_Wizard)->Unit(benchmark::kMillisecond);

struct FloorSlip {
    sqlite3_int64 id;
    std::string name, rail, length, width, power, notes;
    bool selected;
};

void BM_FreeSlips_Floor(benchmark::State& state) {
    FreeSlipsMarina& m = marina();
    if (!m.scratch.db) {
        state.SkipWithError(qPrintable(m.scratch.error));
        return;
    }
    sqlite3* db = nullptr;
    if (openFloor(m.scratch.path.toUtf8().constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the generated marina");
        sqlite3_close(db);
        return;
    }
    const char* stayLengths = "SELECT (SELECT max(julianday(ToDate) - julianday(FromDate)) FROM booking),"
                              " (SELECT min(julianday(ToDate) - julianday(FromDate)) FROM booking)";
    const char* freeSlips =
        "SELECT id, name, israilslip, length, width, haspower, notes FROM slip WHERE id NOT IN ("
        " SELECT bookingslip.SlipID FROM booking, bookingslip WHERE booking.id <> ?1"
        " AND bookingslip.BookingID = booking.id"
        " AND booking.FromDate >= datetime(?2, '-' || ?4 || ' seconds')"
        " AND booking.FromDate <= datetime(?3, '+' || ?5 || ' seconds')"
        " AND ((?2 >= booking.FromDate AND ?2 <= booking.ToDate) OR (?3 >= booking.FromDate AND ?3 <= booking.ToDate)"
        " OR (booking.FromDate >= ?2 AND booking.ToDate <= ?3)))";
    const char* own = "SELECT slipid FROM bookingslip WHERE bookingid = ?1";
    sqlite3_stmt *lengths = nullptr, *list = nullptr, *mine = nullptr;
    if (sqlite3_prepare_v2(db, stayLengths, -1, &lengths, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, freeSlips, -1, &list, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, own, -1, &mine, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_finalize(lengths);
        sqlite3_finalize(list);
        sqlite3_finalize(mine);
        sqlite3_close(db);
        return;
    }
    const QByteArray from = m.from.toUtf8(), to = m.to.toUtf8();
    std::vector<FloorSlip> slips;
    auto text = [](sqlite3_stmt* s, int c) {
        const unsigned char* t = sqlite3_column_text(s, c);
        return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(s, c))) : std::string();
    };
    for (auto _ : state) {
        sqlite3_reset(lengths);
        sqlite3_step(lengths);
        const sqlite3_int64 longest =
            sqlite3_int64(std::ceil(std::max(0.0, sqlite3_column_double(lengths, 0)) * 86400)) + 1;
        const sqlite3_int64 backwards =
            sqlite3_int64(std::ceil(std::max(0.0, -sqlite3_column_double(lengths, 1)) * 86400)) + 1;
        std::set<sqlite3_int64> selected;
        sqlite3_reset(mine);
        sqlite3_bind_int64(mine, 1, m.bookingId);
        while (sqlite3_step(mine) == SQLITE_ROW)
            selected.insert(sqlite3_column_int64(mine, 0));
        sqlite3_reset(list);
        sqlite3_bind_int64(list, 1, m.bookingId);
        sqlite3_bind_text(list, 2, from.constData(), int(from.size()), SQLITE_STATIC);
        sqlite3_bind_text(list, 3, to.constData(), int(to.size()), SQLITE_STATIC);
        sqlite3_bind_int64(list, 4, longest);
        sqlite3_bind_int64(list, 5, backwards);
        slips.clear();
        while (sqlite3_step(list) == SQLITE_ROW) {
            const sqlite3_int64 id = sqlite3_column_int64(list, 0);
            slips.push_back({id, text(list, 1), text(list, 2), text(list, 3), text(list, 4), text(list, 5),
                             text(list, 6), selected.count(id) > 0});
        }
        benchmark::DoNotOptimize(slips.data());
    }
    state.counters["free"] = double(slips.size());

    // The floor must be the same free set as the program's, or the comparison means nothing.
    QList<FreeSlip> program;
    SlipAvailability::listFreeSlips(*m.scratch.db, m.bookingId, &program);
    std::set<qint64> floorIds;
    for (const FloorSlip& s : slips)
        floorIds.insert(s.id);
    if (floorIds != ids(program))
        state.SkipWithError("the floor's free set differs from the program's");
    sqlite3_finalize(lengths);
    sqlite3_finalize(list);
    sqlite3_finalize(mine);
    sqlite3_close(db);
}
BENCHMARK(BM_FreeSlips_Floor)->Unit(benchmark::kMillisecond);

} // namespace
