// The simple calendar's RefreshSimpleCalendar (the day's query and filling the list of a real
// panel in a loaded main window) beside its floor: the same day's rows read with the raw sqlite3
// C API by the best query form (the (FromDate, ToDate) index with the arrival bounded by the
// longest stay, the statement prepared once).
//
//   refresh/floor 200k   5,000 slips, 50,000 customers, 200,000 bookings over 3 years
//   refresh/floor 20k    20,000 bookings over 1 year       } the same bookings per day, ten
//   refresh/floor 200k10 200,000 bookings over 10 years    } times the table: the time stays flat
//
// The marinas are generated once and kept in $TMPDIR/berthwise-bench (delete it to regenerate).
#include "BenchConfig.h"
#include "MarinaGenerator.h"
#include "data/Database.h"
#include "data/SqlDateTime.h"
#include "shell/AppContext.h"
#include "shell/SettingKeys.h"
#include "shell/SettingsStore.h"
#include "shell/ui/frmMain.h"
#include "views/SimpleCalendarDay.h"
#include "views/SimpleCalendarModel.h"
#include "views/ui/SimpleCalendarPanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

enum class Kind { Main, Small, LongTable };

struct DayMarina {
    MarinaSpec spec;
    QString folder; // holds db.mdb
    QDate day;      // the day listed: the middle of the bookings' years
};

MarinaSpec specFor(Kind kind) {
    const BenchConfig& config = BenchConfig::instance();
    MarinaSpec spec;
    spec.slips = config.slips();
    spec.customers = config.customers();
    spec.bookings = config.bookings();
    spec.seed = 1;
    spec.firstDay = QDate(2024, 1, 1);
    spec.years = 3;
    if (kind == Kind::Small) {
        spec.bookings = config.bookings() / 10;
        spec.years = 1;
    } else if (kind == Kind::LongTable) {
        spec.years = 10;
    }
    return spec;
}

// No slip may be held by two bookings at one moment, ends included.
bool hasNoOverlaps(const QString& path, QString* error) {
    auto db = Database::open(path, error);
    if (!db)
        return false;
    const QVariant clashes =
        db->scalar(QStringLiteral("SELECT count(*) FROM (SELECT b.FromDate, lag(b.ToDate) OVER (PARTITION BY bs.SlipID "
                                  "ORDER BY b.FromDate) AS previous FROM bookingslip AS bs JOIN booking AS b ON b.id = "
                                  "bs.BookingID) WHERE previous >= FromDate"),
                   {}, error);
    if (clashes.toInt() != 0 && error)
        *error = QStringLiteral("%1 overlapping stays").arg(clashes.toInt());
    return clashes.isValid() && clashes.toInt() == 0;
}

const DayMarina& marina(Kind kind) {
    static std::map<Kind, DayMarina> made;
    auto found = made.find(kind);
    if (found != made.end())
        return found->second;
    DayMarina m;
    m.spec = specFor(kind);
    m.day = m.spec.firstDay.addDays(m.spec.years * 365 / 2);
    const QString base =
        qEnvironmentVariableIsEmpty("TMPDIR") ? QStringLiteral("/tmp") : qEnvironmentVariable("TMPDIR");
    // The generator's version is part of the name: a changed generator makes new files.
    m.folder = QStringLiteral("%1/berthwise-bench/simplecal-g2-%2-%3-%4-%5y-s%6")
                   .arg(base)
                   .arg(m.spec.slips)
                   .arg(m.spec.customers)
                   .arg(m.spec.bookings)
                   .arg(m.spec.years)
                   .arg(m.spec.seed);
    const QString path = m.folder + QStringLiteral("/db.mdb");
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(m.folder);
        const QString part = m.folder + QStringLiteral("/generating.mdb");
        QFile::remove(part);
        QString error;
        if (!GenerateMarina(part, m.spec, &error) || !hasNoOverlaps(part, &error) || !QFile::rename(part, path)) {
            std::fprintf(stderr, "cannot make the marina %s: %s\n", qPrintable(path), qPrintable(error));
            std::exit(1);
        }
    }
    return made.emplace(kind, m).first->second;
}

// A main window loaded on the marina, as the operator sees it.
struct LoadedMain {
    QTemporaryDir config;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<frmMain> main;

    explicit LoadedMain(const DayMarina& m) {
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
        main->picArrivals()->setDate(m.day);
    }
};

void BM_RefreshSimpleCalendar(benchmark::State& state, Kind kind) {
    const DayMarina& m = marina(kind);
    LoadedMain loaded(m);
    frmMain& main = *loaded.main;
    main.RefreshSimpleCalendar(); // warm the page cache as the operator's first look would
    for (auto _ : state)
        main.RefreshSimpleCalendar();
    const SimpleCalendarModel* model = main.picArrivals()->model();
    state.counters["lines"] = double(model->rowCount());
    state.counters["bookings"] = double(m.spec.bookings);
}

void BM_SimpleCalendarFloor(benchmark::State& state, Kind kind) {
    const DayMarina& m = marina(kind);
    const QByteArray path = (m.folder + QStringLiteral("/db.mdb")).toUtf8();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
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
    const QByteArray lowest =
        SqlDateTime::toSql(QDateTime(m.day, QTime(0, 0), Qt::UTC).addSecs(-qint64(std::ceil(longest * 86400)) - 1))
            .toUtf8();
    const QByteArray dayEnd = SqlDateTime::dayEnd(m.day).toUtf8();
    const QByteArray dayStart = SqlDateTime::dayStart(m.day).toUtf8();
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
    state.counters["bookings"] = double(m.spec.bookings);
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
    const DayMarina& m = marina(kind);
    auto db = Database::open(m.folder + QStringLiteral("/db.mdb"));
    QList<SimpleCalendarLine> lines;
    SimpleCalendarDay::load(*db, m.day, SimpleCalendarDay::Sort::Time, &lines);
    for (auto _ : state)
        SimpleCalendarDay::load(*db, m.day, SimpleCalendarDay::Sort::Time, &lines);
    state.counters["lines"] = double(lines.size());
}
} // namespace
BENCHMARK_CAPTURE(BM_SimpleCalendarDayLines, 200k, Kind::Main)->Unit(benchmark::kMillisecond);
