// The advanced calendar: a 40-day by 30-slip view scrolled to the middle of the slips and of the
// bookings' years, read and drawn, beside its floor.
//
//   Refresh     the same window read again, and whatever that changed drawn (nothing, when
//               nothing changed: the control then draws nothing again)
//   ScrollDay   the first day moved by one, back and forth: every cell and date drawn again
//   Floor       the same window's booked cells read with the raw sqlite3 C API (connection in
//               the program's mode, statements prepared once), then the grid drawn plainly with
//               QPainter into an image of the grid's size: a filled square per cell, the grid
//               lines, the 30 slip names and 40 dates. Its form: the window's slips by id (LIMIT
//               and OFFSET on the slip table), then per slip two seeks on the covering
//               (SlipID, StayFrom, StayTo, BookingID) index: the last stay arriving before the
//               first day (one row, read backwards), then the arrivals inside the window in the
//               index's order; each stay laid into its cells, the later arrival over the earlier.
//               It knows nothing of holds and of stays on one slip that overlap, so it is checked
//               once per run against the program's cells.
//
// Marinas: the day list's four (5,000 slips: 200,000 bookings, the same with seasonal berths,
// 20,000 over a year and 2,000,000 over a hundred years with seasonal berths and a 20-year stay),
// and two of 500 slips with the same bookings per slip and day (20,000 over three years, 200,000
// over thirty): beside the 5,000-slip one, the flatness in slips alone.
#include "BenchMarina.h"
#include "views/CalendarWindow.h"
#include "views/ui/Calendar.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace {
constexpr int kDays = 40;
constexpr int kSlips = 30;

// The three marinas: the standard one, a tenth of it (500 slips, 20,000 bookings over the same
// three years: the same stays per slip and day), and 500 slips holding all 200,000 bookings over
// thirty years (again the same stays per slip and day, so only the number of slips differs from
// the standard one).
enum class Size { Full, Seasonal, Small, Huge, Tenth, TenthSlipsAllBookings };

struct CalendarMarina {
    BenchMarina* marina = nullptr;
    int firstSlip = 0; // 0-based position of the first slip shown
    QDate firstDay;
};

MarinaPlan planFor(Size size) {
    MarinaPlan plan = BenchMarina::standardPlan();
    if (size == Size::Full)
        return plan;
    if (size == Size::Seasonal)
        return BenchMarina::seasonalPlan();
    if (size == Size::Small)
        return BenchMarina::smallPlan();
    if (size == Size::Huge)
        return BenchMarina::hugePlan();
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
        for (int r = 1; r < cal.rows(); ++r)
            booked += cal.CellBookingIds(c, r) != 0;
    return booked;
}

void runRefresh(benchmark::State& state, Size size, bool scroll) {
    const CalendarMarina m = marina(size);
    if (!m.marina->db) {
        state.SkipWithError(qPrintable(QStringLiteral("no marina: ") + m.marina->error));
        return;
    }
    Calendar cal;
    cal.setConnection(m.marina->db.get());
    cal.Setup();
    cal.setFirstDay(m.firstDay);
    fitWindow(cal);
    cal.Refresh();
    cal.findChild<QScrollBar*>(QStringLiteral("HScroll"))->setValue(m.firstSlip);
    QCoreApplication::processEvents();
    int turn = 0;
    for (auto _ : state) {
        if (scroll)
            cal.setFirstDay(m.firstDay.addDays(++turn % 2));
        cal.Refresh();
        QCoreApplication::processEvents(); // everything the refresh changed is drawn
    }
    state.counters["days"] = cal.rows() - 1;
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

// What the floor draws: the grid's size, rows, columns and font, taken from the control.
struct Canvas {
    QImage image;
    QFont font;
    int dateWidth = 0, headerHeight = 0, rowHeight = 0, columnWidth = 0;
    explicit Canvas(const CalendarMarina& m) {
        Calendar cal;
        cal.setConnection(m.marina->db.get());
        cal.Setup();
        cal.setFirstDay(m.firstDay);
        fitWindow(cal);
        cal.Refresh();
        QTableView* g = cal.findChild<QTableView*>(QStringLiteral("g"));
        image = QImage(g->size(), QImage::Format_ARGB32_Premultiplied);
        font = g->font();
        dateWidth = g->verticalHeader()->width();
        headerHeight = g->horizontalHeader()->height();
        rowHeight = g->rowHeight(0);
        columnWidth = g->columnWidth(0);
    }
    void draw(const QDate& firstDay, const std::vector<qint64>& cells, const QStringList& slipNames) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.setFont(font);
        p.setPen(Qt::black);
        for (int c = 0; c < int(slipNames.size()); ++c)
            p.drawText(QRect(dateWidth + c * columnWidth, 0, columnWidth, headerHeight), Qt::AlignCenter,
                       slipNames.at(c));
        const QLocale locale;
        for (int r = 0; r < kDays; ++r)
            p.drawText(QRect(0, headerHeight + r * rowHeight, dateWidth, rowHeight), Qt::AlignCenter,
                       locale.toString(firstDay.addDays(r), QLocale::ShortFormat));
        for (int r = 0; r < kDays; ++r)
            for (int c = 0; c < kSlips; ++c)
                p.fillRect(
                    QRect(dateWidth + c * columnWidth, headerHeight + r * rowHeight, columnWidth - 1, rowHeight - 1),
                    cells[size_t(r * kSlips + c)] ? Qt::yellow : Qt::white);
        p.setPen(Qt::lightGray);
        for (int r = 0; r <= kDays; ++r)
            p.drawLine(dateWidth, headerHeight + r * rowHeight - 1, image.width(), headerHeight + r * rowHeight - 1);
        for (int c = 0; c <= kSlips; ++c)
            p.drawLine(dateWidth + c * columnWidth - 1, headerHeight, dateWidth + c * columnWidth - 1, image.height());
    }
};

// The floor (see the top of the file).
void runFloor(benchmark::State& state, Size size) {
    const CalendarMarina m = marina(size);
    sqlite3* db = nullptr;
    if (!m.marina->db || openFloor(m.marina->path.toUtf8().constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the generated marina");
        sqlite3_close(db);
        return;
    }
    Canvas canvas(m);
    Statement slips, before, inside;
    sqlite3_prepare_v2(db, "SELECT id, name FROM slip ORDER BY id LIMIT ? OFFSET ?", -1, &slips.stmt, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT StayFrom, StayTo, BookingID FROM bookingslip WHERE SlipID = ? AND StayFrom < ? "
                       "ORDER BY SlipID DESC, StayFrom DESC, StayTo DESC, BookingID DESC LIMIT 1",
                       -1, &before.stmt, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT StayFrom, StayTo, BookingID FROM bookingslip WHERE SlipID = ? AND StayFrom >= ? "
                       "AND StayFrom < ? ORDER BY SlipID, StayFrom, StayTo, BookingID",
                       -1, &inside.stmt, nullptr);
    if (!slips.stmt || !before.stmt || !inside.stmt) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    std::vector<qint64> cells(kDays * kSlips);
    int booked = 0;
    int turn = 0;
    QDate firstDay;
    std::vector<qint64> ids;
    QStringList names;
    const auto lay = [&](sqlite3_stmt* stmt, int column, qint64 first) {
        const qint64 from = qMax<qint64>(0, dayNumber(sqlite3_column_text(stmt, 0)) - first);
        const qint64 to = qMin<qint64>(kDays, dayNumber(sqlite3_column_text(stmt, 1)) - first);
        const qint64 id = sqlite3_column_int64(stmt, 2);
        for (qint64 r = from; r < to; ++r)
            cells[size_t(r * kSlips + column)] = id;
    };
    for (auto _ : state) {
        // ScrollDay's two first days, in turn.
        firstDay = m.firstDay.addDays(++turn % 2);
        const qint64 first = firstDay.toJulianDay();
        char start[20], end[20];
        std::snprintf(start, sizeof start, "%s 00:00:00", firstDay.toString(Qt::ISODate).toLatin1().constData());
        std::snprintf(end, sizeof end, "%s 00:00:00",
                      firstDay.addDays(kDays).toString(Qt::ISODate).toLatin1().constData());
        std::fill(cells.begin(), cells.end(), 0);
        sqlite3_reset(slips.stmt);
        sqlite3_bind_int(slips.stmt, 1, kSlips);
        sqlite3_bind_int(slips.stmt, 2, m.firstSlip);
        ids.clear();
        names.clear();
        while (sqlite3_step(slips.stmt) == SQLITE_ROW) {
            ids.push_back(sqlite3_column_int64(slips.stmt, 0));
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(slips.stmt, 1)));
        }
        for (int column = 0; column < int(ids.size()); ++column) {
            sqlite3_reset(before.stmt);
            sqlite3_bind_int64(before.stmt, 1, ids[size_t(column)]);
            sqlite3_bind_text(before.stmt, 2, start, 19, SQLITE_STATIC);
            if (sqlite3_step(before.stmt) == SQLITE_ROW)
                lay(before.stmt, column, first);
            sqlite3_reset(inside.stmt);
            sqlite3_bind_int64(inside.stmt, 1, ids[size_t(column)]);
            sqlite3_bind_text(inside.stmt, 2, start, 19, SQLITE_STATIC);
            sqlite3_bind_text(inside.stmt, 3, end, 19, SQLITE_STATIC);
            while (sqlite3_step(inside.stmt) == SQLITE_ROW)
                lay(inside.stmt, column, first);
        }
        canvas.draw(firstDay, cells, names);
        benchmark::DoNotOptimize(cells.data());
    }
    booked = 0;
    for (qint64 c : cells)
        booked += c != 0;
    state.counters["booked"] = booked;
    state.counters["bookings"] = m.marina->plan.bookings;
    sqlite3_close(db);

    // Once per run and marina: the floor must mark the program's cells, or the comparison means
    // nothing.
    static std::set<Size> checked;
    if (!checked.insert(size).second)
        return;
    QList<qint64> programIds;
    QList<CalendarWindow::Slip> programSlips;
    CalendarWindow::Facts facts;
    QVector<qint64> program;
    CalendarWindow::ReadSlips(*m.marina->db, m.firstSlip, kSlips, &programSlips);
    for (const CalendarWindow::Slip& slip : programSlips)
        programIds << slip.id;
    CalendarWindow::ReadFacts(*m.marina->db, &facts);
    CalendarWindow::BookedCells(*m.marina->db, facts, firstDay, kDays, programIds, &program);
    const int columns = int(programIds.size());
    bool same = columns == int(ids.size()) && program.size() == qsizetype(kDays) * columns;
    for (int r = 0; same && r < kDays; ++r)
        for (int c = 0; same && c < columns; ++c)
            same = program.at(r * columns + c) == cells[size_t(r * kSlips + c)];
    if (!same)
        state.SkipWithError("the floor's cells differ from the program's");
}

#define CALENDAR_BENCH(name, size)                                                                                     \
    void BM_AdvancedCalendar_Refresh_##name(benchmark::State& state) {                                                 \
        runRefresh(state, size, false);                                                                                \
    }                                                                                                                  \
    void BM_AdvancedCalendar_ScrollDay_##name(benchmark::State& state) {                                               \
        runRefresh(state, size, true);                                                                                 \
    }                                                                                                                  \
    void BM_AdvancedCalendar_Floor_##name(benchmark::State& state) {                                                   \
        runFloor(state, size);                                                                                         \
    }                                                                                                                  \
    BENCHMARK(BM_AdvancedCalendar_Refresh_##name)->Unit(benchmark::kMillisecond);                                      \
    BENCHMARK(BM_AdvancedCalendar_ScrollDay_##name)->Unit(benchmark::kMillisecond);                                    \
    BENCHMARK(BM_AdvancedCalendar_Floor_##name)->Unit(benchmark::kMillisecond);

CALENDAR_BENCH(200k, Size::Full)
CALENDAR_BENCH(200k_seasonal, Size::Seasonal)
CALENDAR_BENCH(20k_1year, Size::Small)
CALENDAR_BENCH(2M_100years, Size::Huge)
CALENDAR_BENCH(500_20k, Size::Tenth)
CALENDAR_BENCH(500_200k, Size::TenthSlipsAllBookings)
} // namespace
