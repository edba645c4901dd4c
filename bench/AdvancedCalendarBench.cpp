// The advanced calendar: a 40-day by 30-slip view scrolled to the middle of the slips and of the
// bookings' years, read and drawn, beside its floor.
//
//   Refresh     the same window read again, and whatever that changed drawn (nothing, when
//               nothing changed: the control then draws nothing again)
//   ScrollDay   the first day moved by one, back and forth: every cell and date drawn again
//   Floor...    the same window's booked cells read with the raw sqlite3 C API (connection in
//               the program's mode), then the grid drawn plainly with QPainter into an image of the
//               grid's size: a filled square per cell, the grid lines, the 30 slip names and 40
//               dates. Two read forms, the faster of them being the floor: Box, the stay index's
//               boxes of the window (days by slip ids, the slips being consecutive ids); LinkDates,
//               the links' (SlipID, StayFrom, StayTo) index from the arrival bound by the longest
//               stay, which the longest stay in the file widens.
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

// How the floor reads the stays: the stay index's boxes, or the links' own copies of the stay
// dates bounded by the longest stay.
enum class Form { Box, LinkDates };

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

// The floor: the slip ids of the window, then every stay on them touching the days, marked into
// an array of cells. Three forms of the stay query; the fastest of them is the floor.
void runFloor(benchmark::State& state, Size size, Form form, bool scroll) {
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
    // Box: the boxes meeting the days on the window's slip ids, then the exact test on the link.
    const QByteArray staysSql =
        form == Form::Box
            ? "SELECT bs.BookingID, bs.StayFrom, bs.StayTo, bs.SlipID FROM bookingslip_stay AS r CROSS JOIN "
              "bookingslip AS bs WHERE r.lo <= ? AND r.hi >= ? AND r.slo <= ? AND r.shi >= ? AND bs.id = r.id "
              "AND bs.StayFrom <= ? AND bs.StayTo >= ?"
            : "SELECT bs.BookingID, bs.StayFrom, bs.StayTo, bs.SlipID FROM bookingslip AS bs WHERE bs.SlipID IN (" +
                  marks + ") AND bs.StayFrom >= ? AND bs.StayFrom <= ? AND bs.StayTo >= ?";
    Canvas canvas(m);
    Statement slips, longest, stays;
    sqlite3_prepare_v2(db, "SELECT id, name FROM slip ORDER BY id LIMIT ? OFFSET ?", -1, &slips.stmt, nullptr);
    sqlite3_prepare_v2(db, "SELECT max(julianday(ToDate) - julianday(FromDate)) FROM booking", -1, &longest.stmt,
                       nullptr);
    if (sqlite3_prepare_v2(db, staysSql.constData(), -1, &stays.stmt, nullptr) != SQLITE_OK || !slips.stmt ||
        !longest.stmt) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    std::vector<qint64> cells(kDays * kSlips);
    int booked = 0;
    int turn = 0;
    QDate firstDay;
    for (auto _ : state) {
        // ScrollDay's two first days, in turn; Refresh's one.
        firstDay = scroll ? m.firstDay.addDays(++turn % 2) : m.firstDay;
        const qint64 first = firstDay.toJulianDay();
        const QByteArray start = (firstDay.toString(Qt::ISODate) + QStringLiteral(" 00:00:00")).toUtf8();
        const QByteArray end =
            (firstDay.addDays(kDays + 1).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")).toUtf8();
        std::fill(cells.begin(), cells.end(), 0);
        sqlite3_reset(slips.stmt);
        sqlite3_bind_int(slips.stmt, 1, kSlips);
        sqlite3_bind_int(slips.stmt, 2, m.firstSlip);
        std::vector<qint64> ids;
        QStringList names;
        while (sqlite3_step(slips.stmt) == SQLITE_ROW) {
            ids.push_back(sqlite3_column_int64(slips.stmt, 0));
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(slips.stmt, 1)));
        }
        sqlite3_reset(stays.stmt);
        if (form == Form::Box) {
            const qint64 origin = QDate(2000, 1, 1).toJulianDay();
            sqlite3_bind_int64(stays.stmt, 1, (first + kDays + 1 - origin) * 1440 + 1);
            sqlite3_bind_int64(stays.stmt, 2, (first - origin) * 1440);
            sqlite3_bind_int64(stays.stmt, 3, ids.empty() ? 0 : ids.back());
            sqlite3_bind_int64(stays.stmt, 4, ids.empty() ? 0 : ids.front());
            sqlite3_bind_text(stays.stmt, 5, end.constData(), int(end.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stays.stmt, 6, start.constData(), int(start.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_reset(longest.stmt);
            sqlite3_step(longest.stmt);
            const int reach = int(std::ceil(sqlite3_column_double(longest.stmt, 0))) + 1;
            const QByteArray lower =
                (firstDay.addDays(-reach).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")).toUtf8();
            for (int i = 0; i < kSlips; ++i)
                sqlite3_bind_int64(stays.stmt, i + 1, i < int(ids.size()) ? ids[i] : -1);
            sqlite3_bind_text(stays.stmt, kSlips + 1, lower.constData(), int(lower.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stays.stmt, kSlips + 2, end.constData(), int(end.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stays.stmt, kSlips + 3, start.constData(), int(start.size()), SQLITE_TRANSIENT);
        }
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
        canvas.draw(firstDay, cells, names);
        booked = 0;
        for (qint64 c : cells)
            booked += c != 0;
        benchmark::DoNotOptimize(cells.data());
    }
    state.counters["booked"] = booked;
    state.counters["bookings"] = m.marina->plan.bookings;
    sqlite3_close(db);

    // The floor must mark the program's cells, or the comparison means nothing.
    QList<qint64> ids;
    QList<CalendarWindow::Slip> programSlips;
    CalendarWindow::Facts facts;
    QVector<qint64> program;
    CalendarWindow::ReadSlips(*m.marina->db, m.firstSlip, kSlips, &programSlips);
    for (const CalendarWindow::Slip& slip : programSlips)
        ids << slip.id;
    CalendarWindow::ReadFacts(*m.marina->db, &facts);
    CalendarWindow::BookedCells(*m.marina->db, facts, firstDay, kDays, ids, &program);
    const int columns = int(ids.size());
    bool same = program.size() == qsizetype(kDays) * columns;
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
    void BM_AdvancedCalendar_FloorBox_##name(benchmark::State& state) {                                                \
        runFloor(state, size, Form::Box, true);                                                                        \
    }                                                                                                                  \
    void BM_AdvancedCalendar_FloorLinkDates_##name(benchmark::State& state) {                                          \
        runFloor(state, size, Form::LinkDates, true);                                                                  \
    }                                                                                                                  \
    BENCHMARK(BM_AdvancedCalendar_Refresh_##name)->Unit(benchmark::kMillisecond);                                      \
    BENCHMARK(BM_AdvancedCalendar_ScrollDay_##name)->Unit(benchmark::kMillisecond);                                    \
    BENCHMARK(BM_AdvancedCalendar_FloorBox_##name)->Unit(benchmark::kMillisecond);                                     \
    BENCHMARK(BM_AdvancedCalendar_FloorLinkDates_##name)->Unit(benchmark::kMillisecond);

CALENDAR_BENCH(200k, Size::Full)
CALENDAR_BENCH(200k_seasonal, Size::Seasonal)
CALENDAR_BENCH(20k_1year, Size::Small)
CALENDAR_BENCH(2M_100years, Size::Huge)
CALENDAR_BENCH(500_20k, Size::Tenth)
CALENDAR_BENCH(500_200k, Size::TenthSlipsAllBookings)
} // namespace
