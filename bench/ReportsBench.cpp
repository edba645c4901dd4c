// The reports view beside its floors, on the standard 200,000-booking marina with today in the
// middle of its years (and ShowReports on the 2,000,000-booking one too, /1):
//   ShowReports      every statistic of the column, read and shown in the real panel, until the
//                    last figure is shown: a large book reads them on a thread of its own while
//                    the window goes on (stall_ms: the window thread's longest gap, bench/Heartbeat)
//   ShowReportsInline the same read on the window's thread, as a small book has it (and as every
//                    book had it before): its stall is the whole read
//   RefreshGraph/0   the days of this month, read and drawn (the chart repainted)
//   RefreshGraph/1   the last twelve months, read and drawn
// Each floor reads the same figures with the raw sqlite3 C API by the best form (grouped passes
// over the arrival index, statements prepared once) and is checked against the panel's answer.
// The graph floors also draw what the chart shows, plainly with QPainter into an image of the
// chart's size (bars, their labels, the axis), as the panel's figure includes its repaint.
#include "BenchMainWindow.h"
#include "BenchMarina.h"
#include "Heartbeat.h"
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "data/SqlDateTime.h"
#include "platform/Clock.h"
#include "platform/ui/LongWork.h"
#include "reports/ReportStatistics.h"
#include "reports/ui/ReportsPanel.h"
#include "reports/ui/ReservationChart.h"
#include "shell/ui/frmMain.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
const BenchMarina& marina(int size = 0) {
    const BenchMarina& m = size == 0 ? BenchMarina::standard() : BenchMarina::get(BenchMarina::hugePlan());
    if (!m.db)
        std::exit(1);
    return m;
}

// The reports view of a loaded main window, today the marina's middle day.
struct ClockAt {
    explicit ClockAt(const QDateTime& now) { Clock::setNow(now); }
    ~ClockAt() { Clock::reset(); }
};

struct LoadedReports {
    ClockAt clock; // set before the window loads, which reads today
    BenchMainWindow window;
    ReportsPanel* panel = nullptr;

    explicit LoadedReports(const BenchMarina& m) : clock(QDateTime(m.middleDay(), QTime(10, 0))), window(m) {
        window.main->resize(1000, 640);
        window.main->show();
        window.main->ViewReports();
        panel = window.main->picReports();
    }
    QString label(const char* name) const { return panel->findChild<QLabel*>(name)->text(); }
};

// A prepared statement of the floor, stepped with its bound texts.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Stmt() { sqlite3_finalize(s); }
    void bind(std::initializer_list<const QByteArray*> texts) {
        sqlite3_reset(s);
        int i = 1;
        for (const QByteArray* t : texts)
            sqlite3_bind_text(s, i++, t->constData(), int(t->size()), SQLITE_STATIC);
    }
    long long single() {
        long long v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
        sqlite3_reset(s);
        return v;
    }
};

QByteArray sql(const QDate& d, int h, int m) {
    return SqlDateTime::toSql(d, QTime(h, m)).toUtf8();
}

// "yyyy-MM-dd HH:mm:ss" split by position (the floor trusts the stored form).
int num(const unsigned char* t, int at, int len) {
    int v = 0;
    for (int i = at; i < at + len; ++i)
        v = v * 10 + (t[i] - '0');
    return v;
}

struct FloorFigures {
    long long slips = 0, links = 0, total = 0, thisMonth = 0, lastYear = 0;
    std::string most, least, mostAdults, leastAdults, customer;
    int mostMonth = 0, leastMonth = 0;
    std::array<long long, 7> week{};
};

struct Floor {
    sqlite3* db = nullptr;
    std::unique_ptr<Stmt> slips, links, pass, perCustomer, customer, month, days;
    std::vector<std::pair<long long, long long>> counts; // bookings, customer id
    explicit Floor(const BenchMarina& m) {
        const QByteArray path = m.path.toUtf8();
        openFloor(path.constData(), &db);
        slips = std::make_unique<Stmt>(db, "SELECT count(*) FROM slip");
        links = std::make_unique<Stmt>(db, "SELECT count(*) FROM booking JOIN bookingslip ON bookingslip.BookingID = "
                                           "booking.id WHERE FromDate BETWEEN ? AND ?");
        pass = std::make_unique<Stmt>(db, "SELECT FromDate, count(*), sum(NoAdults) FROM booking GROUP BY FromDate");
        perCustomer = std::make_unique<Stmt>(
            db, "SELECT customerid, count(*) FROM booking WHERE customerid IS NOT NULL GROUP BY customerid");
        customer = std::make_unique<Stmt>(db, "SELECT FirstName || ' ' || LastName FROM customer WHERE ID = ?");
        month = std::make_unique<Stmt>(db, "SELECT count(*) FROM booking WHERE FromDate BETWEEN ? AND ?");
        days = std::make_unique<Stmt>(
            db, "SELECT FromDate, count(*) FROM booking WHERE FromDate >= ? AND FromDate < ? GROUP BY FromDate");
    }
    ~Floor() {
        slips.reset(), links.reset(), pass.reset(), perCustomer.reset(), customer.reset(), month.reset(), days.reset();
        sqlite3_close(db);
    }

    // Arrivals per day from first to first + n - 1: those up to 23:59:00 and all of them.
    void perDay(const QDate& first, int n, std::vector<long long>* counted, std::vector<long long>* all) {
        counted->assign(size_t(n), 0);
        all->assign(size_t(n), 0);
        const QByteArray from = sql(first, 0, 0), to = sql(first.addDays(n), 0, 0);
        days->bind({&from, &to});
        const long long base = first.toJulianDay();
        while (sqlite3_step(days->s) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(days->s, 0);
            const long long k = QDate(num(t, 0, 4), num(t, 5, 2), num(t, 8, 2)).toJulianDay() - base;
            const long long c = sqlite3_column_int64(days->s, 1);
            (*all)[size_t(k)] += c;
            if (std::strcmp(reinterpret_cast<const char*>(t) + 11, "23:59:00") <= 0)
                (*counted)[size_t(k)] += c;
        }
        sqlite3_reset(days->s);
    }

    FloorFigures statistics(const QDate& today) {
        FloorFigures f;
        f.slips = slips->single();
        const QByteArray t0 = sql(today, 0, 0), t1 = sql(today, 23, 59);
        links->bind({&t0, &t1});
        f.links = links->single();
        long long most = -1, least = -1, mostA = -1, leastA = -1;
        std::array<long long, 13> months{};
        while (sqlite3_step(pass->s) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(pass->s, 0);
            const long long n = sqlite3_column_int64(pass->s, 1), a = sqlite3_column_int64(pass->s, 2);
            f.total += n;
            const std::string day(reinterpret_cast<const char*>(t), 10);
            if (most < 0 || n > most)
                most = n, f.most = day;
            if (least < 0 || n < least)
                least = n, f.least = day;
            if (mostA < 0 || a > mostA)
                mostA = a, f.mostAdults = day;
            if (leastA < 0 || a < leastA)
                leastA = a, f.leastAdults = day;
            months[size_t(num(t, 5, 2))] += n;
        }
        sqlite3_reset(pass->s);
        for (int m = 1; m <= 12; ++m) {
            if (!months[m])
                continue;
            if (!f.mostMonth || months[m] > months[f.mostMonth])
                f.mostMonth = m;
            if (!f.leastMonth || months[m] < months[f.leastMonth])
                f.leastMonth = m;
        }
        // Bookings per customer, then the leader that exists (the next one when it does not).
        counts.clear();
        while (sqlite3_step(perCustomer->s) == SQLITE_ROW)
            counts.emplace_back(sqlite3_column_int64(perCustomer->s, 1), sqlite3_column_int64(perCustomer->s, 0));
        sqlite3_reset(perCustomer->s);
        for (;;) {
            size_t best = counts.size();
            for (size_t i = 0; i < counts.size(); ++i)
                if (counts[i].first > 0 &&
                    (best == counts.size() || counts[i].first > counts[best].first ||
                     (counts[i].first == counts[best].first && counts[i].second < counts[best].second)))
                    best = i;
            if (best == counts.size())
                break;
            sqlite3_reset(customer->s);
            sqlite3_bind_int64(customer->s, 1, counts[best].second);
            if (sqlite3_step(customer->s) == SQLITE_ROW) {
                f.customer = reinterpret_cast<const char*>(sqlite3_column_text(customer->s, 0));
                break;
            }
            counts[best].first = 0;
        }
        sqlite3_reset(customer->s);
        for (int back = 0; back < 2; ++back) {
            const QDate d = today.addYears(-back);
            const QDate first(d.year(), d.month(), 1);
            const QByteArray a = sql(first, 0, 0), b = sql(first.addDays(d.daysInMonth() - 1), 23, 59);
            month->bind({&a, &b});
            (back ? f.lastYear : f.thisMonth) = month->single();
        }
        std::vector<long long> counted, all;
        const int weekday = today.dayOfWeek();
        perDay(today.addDays(1 - weekday), weekday, &counted, &all);
        for (int i = 0; i < weekday; ++i)
            f.week[size_t(i)] = counted[size_t(i)];
        return f;
    }

    std::vector<long long> graph(int no, const QDate& today) {
        const QDate first(today.year(), today.month(), 1);
        std::vector<long long> counted, all, values;
        if (no == 0) {
            perDay(first, today.daysInMonth(), &counted, &all);
            return counted;
        }
        const QDate start = first.addMonths(-11);
        perDay(start, int(start.daysTo(first.addMonths(1))), &counted, &all);
        size_t at = 0;
        for (int k = 0; k < 12; ++k) {
            const int len = start.addMonths(k).daysInMonth();
            long long v = 0;
            for (int i = 0; i < len; ++i, ++at)
                v += i == len - 1 ? counted[at] : all[at];
            values.push_back(v);
        }
        return values;
    }
};

QString dayText(const std::string& day) {
    return ReportStatistics::dateText(QDate::fromString(QString::fromStdString(day), Qt::ISODate));
}

bool sameStatistics(const LoadedReports& r, const FloorFigures& f) {
    static const char* months[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    bool same = r.label("lblCapacity") == ReportStatistics::capacityText(f.links, f.slips) &&
                r.label("lblTotalResToday") == QString::number(f.links) &&
                r.label("lblMostResDate") == dayText(f.most) && r.label("lblLeastResDate") == dayText(f.least) &&
                r.label("lblMostCustsDate") == dayText(f.mostAdults) &&
                r.label("lblLeastCustsDate") == dayText(f.leastAdults) &&
                r.label("lblRecCust") == QString::fromStdString(f.customer) &&
                r.label("lblMostPopMonth") == QLatin1String(months[f.mostMonth]) &&
                r.label("lblLeastPopMonth") == QLatin1String(months[f.leastMonth]) &&
                r.label("lblResThisMonth") == QString::number(f.thisMonth) &&
                r.label("lblResThisMonthYTD") == QString::number(f.lastYear) &&
                r.label("lblTotRes") == QString::number(f.total);
    const int weekday = Clock::today().dayOfWeek();
    for (int i = 0; i < weekday; ++i)
        same = same && r.label(qPrintable(QStringLiteral("lblGuestDOW_%1").arg(i))) == QString::number(f.week[i]);
    return same;
}

// Until the panel shows every figure, the event loop running as the program's does.
void waitShown(ReportsPanel* panel) {
    while (panel->calculating())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void runShowReports(benchmark::State& state, bool inlineRead) {
    const BenchMarina& m = marina(int(state.range(0)));
    ReportsPanel::setLargeBookFrom(inlineRead ? std::numeric_limits<qint64>::max() : ReportsPanel::kLargeBook);
    LoadedReports loaded(m);
    waitShown(loaded.panel);
    Heartbeat heartbeat;
    qint64 stall = 0;
    for (auto _ : state) {
        heartbeat.start();
        loaded.panel->ShowReports();
        waitShown(loaded.panel);
        heartbeat.stop();
        stall = std::max(stall, heartbeat.longestGapMs());
    }
    ReportsPanel::setLargeBookFrom(ReportsPanel::kLargeBook);
    // Reads a newer request superseded may still run: none outlives the window it was for.
    LongWork::finishAll();
    static std::set<std::pair<int, bool>> checked;
    if (checked.insert({int(state.range(0)), inlineRead}).second) {
        Floor floor(m);
        if (!sameStatistics(loaded, floor.statistics(Clock::today())))
            state.SkipWithError("the floor's figures differ from the panel's");
    }
    state.counters["bookings"] = double(m.plan.bookings);
    state.counters["stall_ms"] = double(stall);
}

void BM_ShowReports(benchmark::State& state) {
    runShowReports(state, false);
}
void BM_ShowReportsInline(benchmark::State& state) {
    runShowReports(state, true);
}

void BM_ShowReportsFloor(benchmark::State& state) {
    const BenchMarina& m = marina(int(state.range(0)));
    const QDate today = m.middleDay();
    Floor floor(m);
    FloorFigures f;
    for (auto _ : state) {
        f = floor.statistics(today);
        benchmark::DoNotOptimize(f.total);
    }
    state.counters["bookings"] = double(f.total);
}

void BM_RefreshGraph(benchmark::State& state) {
    const int no = int(state.range(0));
    LoadedReports loaded(marina());
    ReservationChart* chart = loaded.panel->chart();
    for (auto _ : state) {
        loaded.panel->RefreshGraph(no);
        waitShown(loaded.panel);
        chart->viewport()->repaint();
    }
    LongWork::finishAll();
    Floor floor(marina());
    const std::vector<long long> expected = floor.graph(no, Clock::today());
    bool same = expected.size() == size_t(chart->rows().size());
    for (size_t i = 0; same && i < expected.size(); ++i)
        same = chart->rows().at(qsizetype(i)).value == expected[i];
    if (!same)
        state.SkipWithError("the floor's rows differ from the chart's");
    state.counters["rows"] = double(chart->rows().size());
}

void BM_RefreshGraphFloor(benchmark::State& state) {
    const int no = int(state.range(0));
    const QDate today = marina().middleDay();
    // The chart's own size, so the floor draws as many pixels as the panel does.
    QSize size;
    {
        LoadedReports loaded(marina());
        size = loaded.panel->chart()->viewport()->size();
    }
    Floor floor(marina());
    std::vector<long long> rows;
    QImage image(size, QImage::Format_RGB32);
    const QLocale locale;
    for (auto _ : state) {
        rows = floor.graph(no, today);
        // Drawn plainly: the bars, their labels under them and the value axis.
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        const long long top = std::max<long long>(1, *std::max_element(rows.begin(), rows.end()));
        const int n = int(rows.size());
        const int left = 40, bottom = size.height() - 40, width = (size.width() - left - 10) / std::max(1, n);
        p.drawLine(left, 10, left, bottom);
        p.drawLine(left, bottom, size.width() - 10, bottom);
        for (int i = 0; i < n; ++i) {
            const int h = int((bottom - 10) * rows[size_t(i)] / top);
            p.fillRect(left + i * width + 1, bottom - h, width - 2, h, QColor(0x33, 0x66, 0xcc));
            const QString label = no == 0 ? locale.toString(QDate(today.year(), today.month(), i + 1), "M/d/yyyy")
                                          : locale.toString(today.addMonths(i - 11), "MMM-yyyy");
            p.drawText(QRect(left + i * width, bottom + 2, width, 30), Qt::AlignHCenter | Qt::TextWordWrap, label);
        }
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["rows"] = double(rows.size());
}
} // namespace

BENCHMARK(BM_ShowReports)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowReportsInline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowReportsFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RefreshGraph)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshGraphFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
