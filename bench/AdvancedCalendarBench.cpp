// The advanced calendar's Refresh: a 40-day by 30-slip view scrolled to the middle of the slips and
// of the bookings' years, beside its floor (the same window's booked cells read with the raw
// sqlite3 C API, by the best query form), on a 5,000-slip and two 500-slip marinas with the same
// bookings per slip and day: one with a tenth of the bookings, one with all 200,000 of them.
// Refresh_5000 beside Refresh_500_200k is the flatness in slips alone.
#include "BenchMarina.h"
#include "views/ui/Calendar.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr int kDays = 40;
constexpr int kSlips = 30;

// The three marinas: the standard one, a tenth of it (500 slips, 20,000 bookings over the same
// three years: the same stays per slip and day), and 500 slips holding all 200,000 bookings over
// thirty years (again the same stays per slip and day, so only the number of slips differs from
// the standard one).
enum class Size { Full, Tenth, TenthSlipsAllBookings };

struct CalendarMarina {
    BenchMarina* marina = nullptr;
    int firstSlip = 0; // 0-based position of the first slip shown
    QDate firstDay;
};

MarinaPlan planFor(Size size) {
    MarinaPlan plan = BenchMarina::standardPlan();
    if (size == Size::Full)
        return plan;
    plan.slips = qMax(1, plan.slips / 10);
    plan.customers = qMax(1, plan.customers / 10);
    if (size == Size::Tenth)
        plan.bookings = qMax(1, plan.bookings / 10);
    else
        plan.years *= 10;
    return plan;
}

CalendarMarina marina(Size size) {
    CalendarMarina m;
    m.marina = &BenchMarina::get(planFor(size));
    m.firstSlip = qMax(0, (m.marina->plan.slips - kSlips) / 2);
    m.firstDay = m.marina->middleDay();
    return m;
}

// The control sized for exactly kDays rows and kSlips columns.
void fitWindow(Calendar& cal) {
    cal.resize(400, 300);
    cal.show();
    for (int i = 0; i < 2; ++i) {
        QTableView* g = cal.findChild<QTableView*>(QStringLiteral("g"));
        const int wantWidth = kSlips * Calendar::SlipColumnWidth + Calendar::SlipColumnWidth / 2;
        const int wantHeight = kDays * Calendar::RowHeight + Calendar::RowHeight / 2;
        const int haveWidth = g->width() - g->verticalHeader()->width() - 2 * g->frameWidth();
        const int haveHeight = g->height() - g->horizontalHeader()->height() - 2 * g->frameWidth();
        cal.resize(cal.width() + wantWidth - haveWidth, cal.height() + wantHeight - haveHeight);
        QCoreApplication::processEvents();
    }
}

int bookedCells(const Calendar& cal) {
    int booked = 0;
    for (int c = 1; c <= cal.VisibleSlipCols(); ++c)
        for (int r = 1; r < cal.iRows; ++r)
            booked += cal.CellBookingIds(c, r) != 0;
    return booked;
}

void runRefresh(benchmark::State& state, Size size, bool paint) {
    const CalendarMarina m = marina(size);
    if (!m.marina->db) {
        state.SkipWithError(qPrintable(QStringLiteral("no marina: ") + m.marina->error));
        return;
    }
    Calendar cal;
    cal.objConn = m.marina->db.get();
    cal.Setup();
    cal.dtDate = m.firstDay;
    fitWindow(cal);
    cal.Refresh();
    cal.findChild<QScrollBar*>(QStringLiteral("HScroll"))->setValue(m.firstSlip);
    QWidget* viewport = cal.findChild<QTableView*>(QStringLiteral("g"))->viewport();
    for (auto _ : state) {
        cal.Refresh();
        if (paint)
            viewport->repaint();
    }
    state.counters["days"] = cal.iRows - 1;
    state.counters["slips"] = cal.VisibleSlipCols();
    state.counters["booked"] = bookedCells(cal);
    state.counters["bookings"] = m.marina->plan.bookings;
}

// Day number of a stored "yyyy-MM-dd ..." text.
qint64 dayNumber(const unsigned char* text) {
    auto digits = [text](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i)
            v = v * 10 + (text[i] - '0');
        return v;
    };
    return QDate(digits(0, 4), digits(5, 2), digits(8, 2)).toJulianDay();
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// How the floor reads the stays: through the links to each booking, along the bookings' days,
// or from the links' own copies of the stay dates.
enum class Form { SlipLinks, DateRange, LinkDates };

// The floor: the slip ids of the window, then every stay on them touching the days, marked into
// an array of cells. Three forms of the stay query; the fastest of them is the floor.
void runFloor(benchmark::State& state, Size size, Form form) {
    const CalendarMarina m = marina(size);
    sqlite3* db = nullptr;
    if (!m.marina->db || openFloor(m.marina->path.toUtf8().constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the generated marina");
        sqlite3_close(db);
        return;
    }
    QByteArray marks;
    for (int i = 0; i < kSlips; ++i)
        marks += i ? ", ?" : "?";
    const QByteArray staysSql =
        form == Form::SlipLinks
            ? "SELECT b.id, b.FromDate, b.ToDate, ba.SlipID FROM bookingslip AS ba CROSS JOIN booking AS b "
              "ON b.id = ba.BookingID WHERE ba.SlipID IN (" +
                  marks + ") AND b.FromDate >= ? AND b.FromDate <= ? AND b.ToDate >= ?"
        : form == Form::DateRange
            ? "SELECT b.id, b.FromDate, b.ToDate, ba.SlipID FROM booking AS b CROSS JOIN bookingslip AS ba "
              "ON ba.BookingID = b.id WHERE +ba.SlipID IN (" +
                  marks + ") AND b.FromDate >= ? AND b.FromDate <= ? AND b.ToDate >= ?"
            : "SELECT bs.BookingID, bs.StayFrom, bs.StayTo, bs.SlipID FROM bookingslip AS bs WHERE bs.SlipID IN (" +
                  marks + ") AND bs.StayFrom >= ? AND bs.StayFrom <= ? AND bs.StayTo >= ?";
    Statement slips, longest, stays;
    sqlite3_prepare_v2(db, "SELECT id FROM slip ORDER BY id LIMIT ? OFFSET ?", -1, &slips.stmt, nullptr);
    sqlite3_prepare_v2(db, "SELECT max(julianday(ToDate) - julianday(FromDate)) FROM booking", -1, &longest.stmt,
                       nullptr);
    if (sqlite3_prepare_v2(db, staysSql.constData(), -1, &stays.stmt, nullptr) != SQLITE_OK || !slips.stmt ||
        !longest.stmt) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const qint64 first = m.firstDay.toJulianDay();
    const QByteArray start = (m.firstDay.toString(Qt::ISODate) + QStringLiteral(" 00:00:00")).toUtf8();
    const QByteArray end = (m.firstDay.addDays(kDays + 1).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")).toUtf8();
    std::vector<qint64> cells(kDays * kSlips);
    int booked = 0;
    for (auto _ : state) {
        std::fill(cells.begin(), cells.end(), 0);
        sqlite3_reset(slips.stmt);
        sqlite3_bind_int(slips.stmt, 1, kSlips);
        sqlite3_bind_int(slips.stmt, 2, m.firstSlip);
        std::vector<qint64> ids;
        while (sqlite3_step(slips.stmt) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int64(slips.stmt, 0));
        sqlite3_reset(longest.stmt);
        sqlite3_step(longest.stmt);
        const int reach = int(std::ceil(sqlite3_column_double(longest.stmt, 0))) + 1;
        const QByteArray lower =
            (m.firstDay.addDays(-reach).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")).toUtf8();
        sqlite3_reset(stays.stmt);
        for (int i = 0; i < kSlips; ++i)
            sqlite3_bind_int64(stays.stmt, i + 1, i < int(ids.size()) ? ids[i] : -1);
        sqlite3_bind_text(stays.stmt, kSlips + 1, lower.constData(), int(lower.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stays.stmt, kSlips + 2, end.constData(), int(end.size()), SQLITE_STATIC);
        sqlite3_bind_text(stays.stmt, kSlips + 3, start.constData(), int(start.size()), SQLITE_STATIC);
        while (sqlite3_step(stays.stmt) == SQLITE_ROW) {
            const qint64 slip = sqlite3_column_int64(stays.stmt, 3);
            int column = 0;
            while (column < int(ids.size()) && ids[column] != slip)
                ++column;
            if (column == int(ids.size()))
                continue;
            const qint64 from = qMax<qint64>(0, dayNumber(sqlite3_column_text(stays.stmt, 1)) - first);
            const qint64 to = qMin<qint64>(kDays, dayNumber(sqlite3_column_text(stays.stmt, 2)) - first);
            for (qint64 r = from; r < to; ++r)
                cells[r * kSlips + column] = sqlite3_column_int64(stays.stmt, 0);
        }
        booked = 0;
        for (qint64 c : cells)
            booked += c != 0;
        benchmark::DoNotOptimize(cells.data());
    }
    state.counters["booked"] = booked;
    state.counters["bookings"] = m.marina->plan.bookings;
    sqlite3_close(db);
}

void BM_AdvancedCalendar_Refresh_5000(benchmark::State& state) {
    runRefresh(state, Size::Full, false);
}
void BM_AdvancedCalendar_RefreshPainted_5000(benchmark::State& state) {
    runRefresh(state, Size::Full, true);
}
void BM_AdvancedCalendar_FloorSlipLinks_5000(benchmark::State& state) {
    runFloor(state, Size::Full, Form::SlipLinks);
}
void BM_AdvancedCalendar_FloorDateRange_5000(benchmark::State& state) {
    runFloor(state, Size::Full, Form::DateRange);
}
void BM_AdvancedCalendar_FloorLinkDates_5000(benchmark::State& state) {
    runFloor(state, Size::Full, Form::LinkDates);
}
void BM_AdvancedCalendar_Refresh_500(benchmark::State& state) {
    runRefresh(state, Size::Tenth, false);
}
void BM_AdvancedCalendar_FloorSlipLinks_500(benchmark::State& state) {
    runFloor(state, Size::Tenth, Form::SlipLinks);
}
void BM_AdvancedCalendar_FloorDateRange_500(benchmark::State& state) {
    runFloor(state, Size::Tenth, Form::DateRange);
}
void BM_AdvancedCalendar_FloorLinkDates_500(benchmark::State& state) {
    runFloor(state, Size::Tenth, Form::LinkDates);
}
void BM_AdvancedCalendar_Refresh_500_200k(benchmark::State& state) {
    runRefresh(state, Size::TenthSlipsAllBookings, false);
}
void BM_AdvancedCalendar_FloorSlipLinks_500_200k(benchmark::State& state) {
    runFloor(state, Size::TenthSlipsAllBookings, Form::SlipLinks);
}
void BM_AdvancedCalendar_FloorDateRange_500_200k(benchmark::State& state) {
    runFloor(state, Size::TenthSlipsAllBookings, Form::DateRange);
}
void BM_AdvancedCalendar_FloorLinkDates_500_200k(benchmark::State& state) {
    runFloor(state, Size::TenthSlipsAllBookings, Form::LinkDates);
}
} // namespace

BENCHMARK(BM_AdvancedCalendar_Refresh_5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_RefreshPainted_5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_FloorSlipLinks_5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_FloorDateRange_5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_FloorLinkDates_5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_Refresh_500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_FloorSlipLinks_500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_FloorDateRange_500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_FloorLinkDates_500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_Refresh_500_200k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_FloorSlipLinks_500_200k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_FloorDateRange_500_200k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedCalendar_FloorLinkDates_500_200k)->Unit(benchmark::kMillisecond);
