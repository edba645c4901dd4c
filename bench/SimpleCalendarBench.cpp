// The day list as the operator meets it: a click on a day in the month calendar of a loaded main
// window, the list read and everything the click changed drawn (the events the click leaves are
// processed, paints included), beside its floor.
//
// Floor: the same lines (same bookings, same slip names, same order) read with the raw sqlite3 C
// API in the best form we know for the marina, holds left out on the booking row itself:
// - where no stay is long (200k, 20k_1year): the longest stay read from the stay-length index,
//   then one range read of the (FromDate, ToDate) index from the day's start less the longest
//   stay to the day's end, each booking joined to its links (the (BookingID, SlipID) index),
//   slips and customer by rowid; the rows come in the list's order (arrival, departure, booking)
//   already, so only each booking's slip names are sorted (NOCASE as the column sorts);
// - where a stay runs for a season or for years (200k_seasonal, 2M_100years): the stay index
//   gives the links touching the day, each joined to its booking, slip and customer by rowid, and
//   the rows are sorted in memory by arrival, departure, booking and slip name.
// No GROUP BY and no ORDER BY in the statements (each costs a temporary sort); duplicate slip
// names of a booking dropped and each booking's names joined. Statements prepared once;
// connection in the program's mode (openFloor). Then what the click changes on screen, drawn
// plainly with QPainter into images of the same sizes: the month's 42 day numbers with the chosen
// day marked, and the list's visible lines (the first one marked as selected), four texts each in
// the list's columns and font.
//
// Marinas (generated once, kept in $TMPDIR/berthwise-bench, see BenchMarina):
//   200k          5,000 slips, 50,000 customers, 200,000 bookings over 3 years
//   200k_seasonal the same with five 365-night stays around the day listed
//   20k_1year     20,000 bookings over 1 year: the same bookings per day
//   2M_100years   2,000,000 bookings over 100 years (the same bookings per day), five 365-night
//                 stays and one of 20 years: must stay within 1.5x of 20k_1year
#include "BenchMainWindow.h"
#include "BenchMarina.h"
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "data/SqlDateTime.h"
#include "shell/ui/frmMain.h"
#include "views/SimpleCalendarDay.h"
#include "views/SimpleCalendarModel.h"
#include "views/ui/SimpleCalendarPanel.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Kind { Main, Seasonal, Small, Huge };

MarinaPlan planFor(Kind kind) {
    switch (kind) {
    case Kind::Seasonal:
        return BenchMarina::seasonalPlan();
    case Kind::Small:
        return BenchMarina::smallPlan();
    case Kind::Huge:
        return BenchMarina::hugePlan();
    case Kind::Main:
        break;
    }
    return BenchMarina::standardPlan();
}

const BenchMarina& marina(Kind kind) {
    const BenchMarina& m = BenchMarina::get(planFor(kind));
    if (!m.db)
        std::exit(1);
    return m;
}

// The two days the benchmark clicks in turn: the middle of the marina's years and the day after
// (or before, at a month's end, so that both stay on the month shown).
QDate otherDay(const QDate& day) {
    return day.addDays(1).month() == day.month() ? day.addDays(1) : day.addDays(-1);
}

// A main window loaded on the marina, the day list showing its middle day.
struct LoadedMain : BenchMainWindow {
    explicit LoadedMain(const BenchMarina& m) : BenchMainWindow(m) {
        main->show();
        main->picArrivals()->setDate(m.middleDay());
        main->RefreshSimpleCalendar();
        QCoreApplication::processEvents();
    }
};

// A click as a hand makes it: the press, whatever the event loop does in between, the release.
void click(QWidget* target, const QPoint& at) {
    const QPointF local(at), global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::processEvents();
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
    QCoreApplication::processEvents();
}

// Where a day of the month shown sits in the calendar's grid: found by clicking the cells with
// its number until the calendar takes that date.
QPoint cellOf(QCalendarWidget* calendar, QTableView* view, const QDate& day) {
    QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            if (model->data(index).toInt() != day.day())
                continue;
            const QPoint at = view->visualRect(index).center();
            click(view->viewport(), at);
            if (calendar->selectedDate() == day)
                return at;
        }
    return {-1, -1};
}

// The lines as the list shows them, for the comparison with the floor.
std::vector<std::string> shownLines(const SimpleCalendarModel& model) {
    std::vector<std::string> lines;
    for (const SimpleCalendarLine& line : model.lines())
        lines.push_back(std::to_string(line.bookingId) + " " + line.slips.toStdString());
    return lines;
}

void BM_DayListClick(benchmark::State& state, Kind kind) {
    const BenchMarina& m = marina(kind);
    LoadedMain loaded(m);
    SimpleCalendarPanel* panel = loaded.main->picArrivals();
    auto* calendar = panel->findChild<QCalendarWidget*>(QStringLiteral("dtCalendar"));
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    const QDate days[2] = {m.middleDay(), otherDay(m.middleDay())};
    const QPoint cells[2] = {cellOf(calendar, view, days[0]), cellOf(calendar, view, days[1])};
    if (cells[0].x() < 0 || cells[1].x() < 0) {
        state.SkipWithError("cannot find the days in the calendar");
        return;
    }
    int refreshes = 0;
    QObject::connect(panel->model(), &SimpleCalendarModel::linesReplaced, [&refreshes] { ++refreshes; });
    int clicks = 0;
    refreshes = 0;
    for (auto _ : state) {
        click(view->viewport(), cells[clicks % 2]);
        ++clicks;
    }
    if (calendar->selectedDate() != days[(clicks - 1) % 2])
        state.SkipWithError("the click did not choose the day");
    else if (refreshes != clicks)
        state.SkipWithError(qPrintable(QStringLiteral("%1 list refreshes for %2 clicks").arg(refreshes).arg(clicks)));
    // Leave the middle day listed, for the comparison with the floor.
    click(view->viewport(), cells[0]);
    state.counters["lines"] = double(panel->model()->rowCount());
    state.counters["bookings"] = double(m.plan.bookings);
}

struct FloorRow {
    sqlite3_int64 id;
    std::string slip, first, last, from, to;
};

std::string column(sqlite3_stmt* s, int c) {
    const unsigned char* t = sqlite3_column_text(s, c);
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(s, c))) : std::string();
}

// Minutes from 2000-01-01 of a day's midnight, the stay index's axis.
sqlite3_int64 minuteOfDay(const QDate& day) {
    return QDate(2000, 1, 1).daysTo(day) * 1440;
}

// What the floor draws: sizes, column widths and font of the program's list and calendar.
struct Canvas {
    QImage list, month;
    QFont font;
    std::vector<int> columns; // left edge of each column, then the right edge
    int rowHeight = 22;

    explicit Canvas(const BenchMarina& m) {
        LoadedMain loaded(m);
        auto* grid = loaded.main->picArrivals()->findChild<QTableView*>(QStringLiteral("gArrivals"));
        auto* view = loaded.main->picArrivals()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        list = QImage(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        month = QImage(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        font = grid->font();
        rowHeight = grid->verticalHeader()->defaultSectionSize();
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            columns.push_back(grid->columnViewportPosition(c));
        columns.push_back(grid->viewport()->width());
    }

    void draw(const QDate& day, const std::vector<const FloorRow*>& rows, const std::vector<std::string>& lines) {
        {
            QPainter p(&month);
            p.fillRect(month.rect(), Qt::white);
            p.setFont(font);
            const QDate first = QDate(day.year(), day.month(), 1);
            const QDate start = first.addDays(-(first.dayOfWeek() % 7));
            const int w = month.width() / 7, h = month.height() / 6;
            for (int i = 0; i < 42; ++i) {
                const QDate d = start.addDays(i);
                const QRect cell((i % 7) * w, (i / 7) * h, w, h);
                if (d == day)
                    p.fillRect(cell, QColor(48, 140, 198));
                p.setPen(d.month() == day.month() ? Qt::black : Qt::gray);
                p.drawText(cell, Qt::AlignCenter, QString::number(d.day()));
            }
        }
        QPainter p(&list);
        p.fillRect(list.rect(), Qt::white);
        p.setFont(font);
        const size_t shown = std::min(lines.size(), size_t(list.height() / rowHeight + 1));
        for (size_t line = 0; line < shown; ++line) {
            const FloorRow& r = *rows[line];
            const int y = int(line) * rowHeight;
            if (line == 0)
                p.fillRect(QRect(0, y, list.width(), rowHeight), QColor(48, 140, 198));
            const QString texts[4] = {QString::fromStdString(r.first + " " + r.last),
                                      QString::fromStdString(lines[line].substr(lines[line].find(' ') + 1)),
                                      QString::fromStdString(r.from.substr(11, 5)),
                                      QString::fromStdString(r.to.substr(11, 5))};
            for (int c = 0; c < 4; ++c)
                p.drawText(QRect(columns[size_t(c)] + 3, y, columns[size_t(c) + 1] - columns[size_t(c)] - 6, rowHeight),
                           Qt::AlignVCenter | Qt::AlignLeft, texts[c]);
        }
    }
};

void BM_DayListFloor(benchmark::State& state, Kind kind) {
    const BenchMarina& m = marina(kind);
    Canvas canvas(m);
    sqlite3* db = nullptr;
    if (openFloor(m.path.toUtf8().constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the marina");
        sqlite3_close(db);
        return;
    }
    const bool longStays = kind == Kind::Seasonal || kind == Kind::Huge;
    const char* indexed = "SELECT b.id, slip.name, c.FirstName, c.LastName, b.FromDate, b.ToDate "
                          "FROM bookingslip_stay AS r CROSS JOIN bookingslip AS bs CROSS JOIN booking AS b "
                          "CROSS JOIN slip CROSS JOIN customer AS c WHERE r.lo <= ?1 AND r.hi >= ?2 AND bs.id = r.id "
                          "AND b.id = bs.BookingID AND b.FromDate <= ?3 AND b.ToDate >= ?4 "
                          "AND (b.State IS NULL OR b.State = 'confirmed') AND slip.id = bs.SlipID "
                          "AND c.ID = b.customerid";
    const char* ranged = "SELECT b.id, slip.name, c.FirstName, c.LastName, b.FromDate, b.ToDate "
                         "FROM booking AS b INDEXED BY booking_dates CROSS JOIN bookingslip AS bs CROSS JOIN slip "
                         "CROSS JOIN customer AS c WHERE b.FromDate >= ?1 AND b.FromDate <= ?3 AND b.ToDate >= ?4 "
                         "AND (b.State IS NULL OR b.State = 'confirmed') AND bs.BookingID = b.id "
                         "AND slip.id = bs.SlipID AND c.ID = b.customerid";
    sqlite3_stmt* stmt = nullptr;
    sqlite3_stmt* longest = nullptr;
    if (sqlite3_prepare_v2(db, longStays ? indexed : ranged, -1, &stmt, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT max(julianday(ToDate) - julianday(FromDate)) FROM booking", -1, &longest,
                           nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return;
    }
    const QDate day = m.middleDay();
    const QByteArray dayEnd = SqlDateTime::dayEnd(day).toUtf8();
    const QByteArray dayStart = SqlDateTime::dayStart(day).toUtf8();
    std::vector<FloorRow> rows;
    std::vector<const FloorRow*> order, firstRows; // sorted by reference; each line's first row
    std::vector<std::string> lines;
    auto bySlip = [](const FloorRow* a, const FloorRow* b) { return compareNoCase(a->slip, b->slip) < 0; };
    for (auto _ : state) {
        sqlite3_reset(stmt);
        if (longStays) {
            sqlite3_bind_int64(stmt, 1, minuteOfDay(day) + 1440);
            sqlite3_bind_int64(stmt, 2, minuteOfDay(day));
        } else {
            // The earliest arrival that still reaches the day: its start less the longest stay.
            sqlite3_reset(longest);
            sqlite3_step(longest);
            const double days = sqlite3_column_double(longest, 0);
            const QByteArray lowest =
                SqlDateTime::toSql(QDateTime(day, QTime(0, 0)).addSecs(-qint64(days * 86400.0) - 1)).toUtf8();
            sqlite3_bind_text(stmt, 1, lowest.constData(), int(lowest.size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_text(stmt, 3, dayEnd.constData(), int(dayEnd.size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 4, dayStart.constData(), int(dayStart.size()), SQLITE_STATIC);
        rows.clear();
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows.push_back({sqlite3_column_int64(stmt, 0), column(stmt, 1), column(stmt, 2), column(stmt, 3),
                            column(stmt, 4), column(stmt, 5)});
        order.clear();
        for (const FloorRow& row : rows)
            order.push_back(&row);
        if (longStays) {
            std::sort(order.begin(), order.end(), [](const FloorRow* a, const FloorRow* b) {
                int c = a->from.compare(b->from);
                if (c == 0)
                    c = a->to.compare(b->to);
                if (c == 0)
                    c = a->id < b->id ? -1 : a->id > b->id ? 1 : 0;
                if (c == 0)
                    c = compareNoCase(a->slip, b->slip);
                return c < 0;
            });
        } else {
            // In the list's order already: each booking's rows lie together, its slips to be sorted.
            for (size_t i = 0, j = 0; i < order.size(); i = j) {
                for (j = i + 1; j < order.size() && order[j]->id == order[i]->id;)
                    ++j;
                if (j - i > 1)
                    std::sort(order.begin() + std::ptrdiff_t(i), order.begin() + std::ptrdiff_t(j), bySlip);
            }
        }
        lines.clear();
        firstRows.clear();
        for (size_t i = 0; i < order.size();) {
            std::string line = std::to_string(order[i]->id) + " " + order[i]->slip;
            size_t j = i + 1;
            for (; j < order.size() && order[j]->id == order[i]->id; ++j)
                if (compareNoCase(order[j]->slip, order[j - 1]->slip) != 0)
                    line += ", " + order[j]->slip;
            lines.push_back(std::move(line));
            firstRows.push_back(order[i]);
            i = j;
        }
        canvas.draw(day, firstRows, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = double(lines.size());
    state.counters["bookings"] = double(m.plan.bookings);
    sqlite3_finalize(stmt);
    sqlite3_finalize(longest);
    sqlite3_close(db);

    // The floor must list what the program lists, in its order.
    QList<SimpleCalendarLine> program;
    SimpleCalendarDay::load(*m.db, day, SimpleCalendarDay::Sort::Time, &program);
    SimpleCalendarModel model;
    model.setLines(program);
    if (shownLines(model) != lines)
        state.SkipWithError("the floor's lines differ from the program's");
}

} // namespace

BENCHMARK_CAPTURE(BM_DayListClick, 200k, Kind::Main)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DayListFloor, 200k, Kind::Main)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DayListClick, 200k_seasonal, Kind::Seasonal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DayListFloor, 200k_seasonal, Kind::Seasonal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DayListClick, 20k_1year, Kind::Small)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DayListFloor, 20k_1year, Kind::Small)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DayListClick, 2M_100years, Kind::Huge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DayListFloor, 2M_100years, Kind::Huge)->Unit(benchmark::kMillisecond);
