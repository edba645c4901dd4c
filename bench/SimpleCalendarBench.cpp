// The simple calendar's RefreshSimpleCalendar (the day's query and filling the list of a real
// panel in a loaded main window) beside its floor: the same day's rows read with the raw sqlite3
// C API by the best query form (the (FromDate, ToDate) index with the arrival bounded by the
// longest stay, the statement prepared once).
//
//   refresh/floor 200k   5,000 slips, 50,000 customers, 200,000 bookings over 3 years
//   refresh/floor 20k    20,000 bookings over 1 year       } the same bookings per day, ten
//   refresh/floor 200k10 200,000 bookings over 10 years    } times the table: the time stays flat
//
// The marinas are generated once and kept in $TMPDIR/berthwise-bench (see BenchMarina).
#include "BenchMarina.h"
#include "data/SqlDateTime.h"
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "shell/ui/frmMain.h"
#include "views/SimpleCalendarDay.h"
#include "views/SimpleCalendarModel.h"
#include "views/ui/SimpleCalendarPanel.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

enum class Kind { Main, Small, LongTable };

MarinaPlan planFor(Kind kind) {
    MarinaPlan plan = BenchMarina::standardPlan();
    if (kind == Kind::Small) {
        plan.bookings /= 10;
        plan.years = 1;
    } else if (kind == Kind::LongTable) {
        plan.years = 10;
    }
    return plan;
}

// The marina of a kind; the day listed is the middle of its bookings' years.
const BenchMarina& marina(Kind kind) {
    const BenchMarina& m = BenchMarina::get(planFor(kind));
    if (!m.db)
        std::exit(1);
    return m;
}

// A main window loaded on the marina, as the operator sees it.
struct LoadedMain {
    QTemporaryDir config;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<frmMain> main;

    explicit LoadedMain(const BenchMarina& m) {
        settings = std::make_unique<SettingsStore>(config.path(), QStringLiteral("berthwise"));
        settings->setConfig(SettingKeys::DBPath, m.folder + QStringLiteral("/"));
        settings->setConfig(SettingKeys::FirstRun, QStringLiteral("False"));
        context = std::make_unique<AppContext>(*settings, config.path());
        main = std::make_unique<frmMain>(*context);
        if (!main->Load()) {
            std::fprintf(stderr, "cannot load the main window on %s\n", qPrintable(m.folder));
            std::exit(1);
        }
        main->show();
        main->picArrivals()->setDate(m.middleDay());
    }
};

void BM_RefreshSimpleCalendar(benchmark::State& state, Kind kind) {
    const BenchMarina& m = marina(kind);
    LoadedMain loaded(m);
    frmMain& main = *loaded.main;
    main.RefreshSimpleCalendar(); // warm the page cache as the operator's first look would
    for (auto _ : state)
        main.RefreshSimpleCalendar();
    const SimpleCalendarModel* model = main.picArrivals()->model();
    state.counters["lines"] = double(model->rowCount());
    state.counters["bookings"] = double(m.plan.bookings);
}

void BM_SimpleCalendarFloor(benchmark::State& state, Kind kind) {
    const BenchMarina& m = marina(kind);
    const QByteArray path = m.path.toUtf8();
    sqlite3* db = nullptr;
    if (openFloor(path.constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the marina");
        sqlite3_close(db);
        return;
    }
    // The longest stay kept current elsewhere: read once here, the floor only fetches the rows.
    double longest = 0;
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT max(julianday(ToDate) - julianday(FromDate)) FROM booking", -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW)
            longest = sqlite3_column_double(s, 0);
        sqlite3_finalize(s);
    }
    const QDate day = m.middleDay();
    const QByteArray lowest =
        SqlDateTime::toSql(QDateTime(day, QTime(0, 0), Qt::UTC).addSecs(-qint64(std::ceil(longest * 86400)) - 1))
            .toUtf8();
    const QByteArray dayEnd = SqlDateTime::dayEnd(day).toUtf8();
    const QByteArray dayStart = SqlDateTime::dayStart(day).toUtf8();
    const QByteArray sql = SimpleCalendarDay::statement(SimpleCalendarDay::Sort::Time).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, lowest.constData(), int(lowest.size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, dayEnd.constData(), int(dayEnd.size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 3, dayStart.constData(), int(dayStart.size()), SQLITE_STATIC);
        rows = 0;
        size_t bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
            for (int c = 1; c < 6; ++c)
                bytes += size_t(sqlite3_column_bytes(stmt, c)) + (sqlite3_column_text(stmt, c) != nullptr);
            ++rows;
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["rows"] = double(rows);
    state.counters["bookings"] = double(m.plan.bookings);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

} // namespace

BENCHMARK_CAPTURE(BM_RefreshSimpleCalendar, 200k, Kind::Main)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimpleCalendarFloor, 200k, Kind::Main)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefreshSimpleCalendar, 20k_1year, Kind::Small)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimpleCalendarFloor, 20k_1year, Kind::Small)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefreshSimpleCalendar, 200k_10years, Kind::LongTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimpleCalendarFloor, 200k_10years, Kind::LongTable)->Unit(benchmark::kMillisecond);

namespace {
void BM_SimpleCalendarDayLines(benchmark::State& state, Kind kind) {
    const BenchMarina& m = marina(kind);
    const QDate day = m.middleDay();
    QList<SimpleCalendarLine> lines;
    SimpleCalendarDay::load(*m.db, day, SimpleCalendarDay::Sort::Time, &lines);
    for (auto _ : state)
        SimpleCalendarDay::load(*m.db, day, SimpleCalendarDay::Sort::Time, &lines);
    state.counters["lines"] = double(lines.size());
}
} // namespace
BENCHMARK_CAPTURE(BM_SimpleCalendarDayLines, 200k, Kind::Main)->Unit(benchmark::kMillisecond);
