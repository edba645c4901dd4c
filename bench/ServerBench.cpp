// The views' reads against a PostgreSQL server holding the standard marina, beside their floors.
//
// The marina is the generated one of the other benchmarks (see BenchMarina), copied once onto the
// server into a database named after its plan and kept there (drop it to copy again). The server
// is the one BERTHWISE_BENCH_PG names (postgresql://user@host/database of any database there, the
// benchmark makes its own), else the tests' throwaway server when CTest runs the smoke run.
//
// Each benchmark runs what the program runs for a view (the data layer's read, no painting), and
// its floor reads the same rows with nothing but libpq, in the best form we know for the server:
// one statement prepared once, the interval index (bw_stay over the links' stays, a GiST index)
// for the range reads, joins by primary key, and only the columns the view needs. Each floor
// checks that its answer has the size of the program's. The client and the server are two
// processes, so the times are wall-clock (UseRealTime), not this process's CPU.
#include "BenchMarina.h"
#include "booking/SlipAvailability.h"
#include "context/AppContext.h"
#include "customers/CustomerSearch.h"
#include "data/ChangeFeed.h"
#include "data/MarinaCopy.h"
#include "data/SqlDateTime.h"
#include "platform/Clock.h"
#include "support/TestEngine.h"
#include "views/CalendarWindow.h"
#include "views/SimpleCalendarDay.h"
#include "views/ui/Calendar.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {
QString serverAddress() {
    const QString given = qEnvironmentVariable("BERTHWISE_BENCH_PG");
    return given.isEmpty() ? TestEngine::serverAddress() : given;
}

// The standard marina on the server: copied on first use, kept for later runs.
struct ServerMarina {
    QString address;
    std::unique_ptr<Database> db;
    PGconn* floor = nullptr; // the floors' own connection
    QString error;

    // Made on first use and closed when Qt ends, like the marinas' own connections.
    static ServerMarina& get() {
        static ServerMarina* m = [] {
            auto* made = new ServerMarina;
            made->load();
            qAddPostRoutine([] { ServerMarina::get().close(); });
            return made;
        }();
        return *m;
    }

private:
    void close() {
        db.reset();
        PQfinish(floor);
        floor = nullptr;
    }

    void load() {
        ServerMarina& m = *this;
        BenchMarina& source = BenchMarina::standard();
        const QString server = serverAddress();
        if (server.isEmpty()) {
            m.error = QStringLiteral("set BERTHWISE_BENCH_PG=postgresql://user@host/db to run the server benchmarks");
            return;
        }
        if (!source.db) {
            m.error = source.error;
            return;
        }
        const QString tag = QString::fromLatin1(
            QCryptographicHash::hash(QFileInfo(source.folder).fileName().toUtf8(), QCryptographicHash::Sha1)
                .toHex()
                .left(12));
        const QString name = QStringLiteral("bw_bench_") + tag;
        m.address = TestEngine::withDatabase(server, name);
        QString error;
        m.db = Database::open(m.address, &error);
        if (m.db && m.db->scalar(QStringLiteral("SELECT count(*) FROM booking")).toLongLong() == source.plan.bookings) {
            m.connectFloor();
            return;
        }
        m.db.reset();
        {
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench-admin"));
            if (!Database::setServerAddress(admin, server, &m.error) || !admin.open()) {
                if (m.error.isEmpty())
                    m.error = admin.lastError().text();
                return;
            }
            QSqlQuery q(admin);
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
            if (!q.exec(QStringLiteral("CREATE DATABASE %1").arg(name))) {
                m.error = q.lastError().text();
                return;
            }
            admin.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-admin"));
        std::fprintf(stderr, "Copying the marina onto the server (%s)...\n", qPrintable(name));
        m.db = Database::create(m.address, &m.error);
        if (!m.db || !MarinaCopy::copy(*source.db, *m.db, nullptr, &m.error)) {
            m.db.reset();
            return;
        }
        m.db->exec(QStringLiteral("ANALYZE"));
        m.connectFloor();
        return;
    }

    void connectFloor() {
        const QUrl url(address);
        const QByteArray conninfo = QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
                                        .arg(url.host())
                                        .arg(url.port(5432))
                                        .arg(url.userName(), url.path().mid(1))
                                        .toUtf8();
        floor = PQconnectdb(conninfo.constData());
        if (PQstatus(floor) != CONNECTION_OK)
            error = QString::fromUtf8(PQerrorMessage(floor));
    }
};

ServerMarina* ready(benchmark::State& state) {
    ServerMarina& m = ServerMarina::get();
    if (!m.db || !m.floor || !m.error.isEmpty()) {
        state.SkipWithError(qPrintable(m.error.isEmpty() ? QStringLiteral("no server marina") : m.error));
        return nullptr;
    }
    return &m;
}

// A statement of a floor, prepared once on the floor's connection.
class Prepared {
public:
    Prepared(PGconn* conn, const char* name, const char* sql) : m_conn(conn), m_name(name) {
        PGresult* r = PQprepare(conn, name, sql, 0, nullptr);
        m_ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!m_ok)
            m_error = PQresultErrorMessage(r);
        PQclear(r);
    }
    ~Prepared() { PQclear(PQexec(m_conn, ("DEALLOCATE " + m_name).c_str())); }
    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }
    // Runs with text values; the result belongs to the caller (PQclear).
    PGresult* run(const std::vector<std::string>& values) const {
        std::vector<const char*> pointers;
        for (const std::string& v : values)
            pointers.push_back(v.c_str());
        return PQexecPrepared(m_conn, m_name.c_str(), int(pointers.size()), pointers.data(), nullptr, nullptr, 0);
    }

private:
    PGconn* m_conn;
    std::string m_name;
    bool m_ok = false;
    std::string m_error;
};

std::string text(const QString& s) {
    return s.toStdString();
}

QDate benchDay() {
    return BenchMarina::standard().middleDay();
}

// ---- The day list ----

void BM_Server_DayList(benchmark::State& state) {
    ServerMarina* m = ready(state);
    if (!m)
        return;
    qsizetype lines = 0;
    for (auto _ : state) {
        QList<SimpleCalendarLine> result;
        QString error;
        if (!SimpleCalendarDay::load(*m->db, benchDay(), SimpleCalendarDay::Sort::Time, &result, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        lines = result.size();
    }
    state.counters["lines"] = double(lines);
}

// The same lines: the links whose own stay copy touches the day, found by the interval index and
// tested on StayFrom and StayTo (no look-up of the booking's dates), each joined by primary key to
// its booking (holds left out on its row), slip and customer; in the client, the rows sorted by
// arrival, departure and booking, each booking's slip names sorted (NOCASE), repeats dropped and
// joined into one line.
void BM_Server_DayListFloor(benchmark::State& state) {
    ServerMarina* m = ready(state);
    if (!m)
        return;
    Prepared day(m->floor, "bench_day",
                 "SELECT b.id, s.name, c.FirstName, c.LastName, bs.StayFrom, bs.StayTo FROM bookingslip AS bs"
                 " JOIN booking AS b ON b.id = bs.BookingID JOIN slip AS s ON s.id = bs.SlipID"
                 " JOIN customer AS c ON c.ID = b.customerid"
                 " WHERE bw_stay(bs.StayFrom, bs.StayTo) && bw_stay($1, $2) AND bs.StayFrom <= $2"
                 " AND bs.StayTo >= $1 AND (b.State IS NULL OR b.State = 'confirmed')");
    if (!day.ok()) {
        state.SkipWithError(day.error().c_str());
        return;
    }
    const std::vector<std::string> values{text(SqlDateTime::dayStart(benchDay())),
                                          text(SqlDateTime::dayEnd(benchDay()))};
    QList<SimpleCalendarLine> program;
    SimpleCalendarDay::load(*m->db, benchDay(), SimpleCalendarDay::Sort::Time, &program);
    struct Row {
        long long id;
        std::string slip, first, last, from, to;
    };
    std::vector<Row> rows;
    std::vector<const Row*> order;
    std::vector<std::string> lines;
    for (auto _ : state) {
        PGresult* r = day.run(values);
        const int count = PQntuples(r);
        rows.clear();
        rows.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            rows.push_back({std::strtoll(PQgetvalue(r, i, 0), nullptr, 10), PQgetvalue(r, i, 1), PQgetvalue(r, i, 2),
                            PQgetvalue(r, i, 3), PQgetvalue(r, i, 4), PQgetvalue(r, i, 5)});
        PQclear(r);
        order.clear();
        for (const Row& row : rows)
            order.push_back(&row);
        std::sort(order.begin(), order.end(), [](const Row* a, const Row* b) {
            if (int c = a->from.compare(b->from))
                return c < 0;
            if (int c = a->to.compare(b->to))
                return c < 0;
            if (a->id != b->id)
                return a->id < b->id;
            return compareNoCase(a->slip, b->slip) < 0;
        });
        lines.clear();
        for (size_t i = 0; i < order.size();) {
            // The list's name text, as it shows a customer without one.
            std::string name = order[i]->first + ' ' + order[i]->last;
            if (name == " ")
                name = "No name entered";
            std::string line = std::to_string(order[i]->id) + ' ' + name + '|' + order[i]->slip;
            size_t j = i + 1;
            for (; j < order.size() && order[j]->id == order[i]->id; ++j)
                if (compareNoCase(order[j - 1]->slip, order[j]->slip) < 0)
                    line += ", " + order[j]->slip;
            lines.push_back(std::move(line));
            i = j;
        }
        benchmark::DoNotOptimize(lines.data());
    }
    bool same = lines.size() == size_t(program.size());
    for (size_t i = 0; same && i < lines.size(); ++i) {
        const SimpleCalendarLine& p = program.at(qsizetype(i));
        same = lines[i] == std::to_string(p.bookingId) + ' ' + p.name.toStdString() + '|' + p.slips.toStdString();
    }

    if (!same)
        state.SkipWithError("the floor's lines differ from the program's");
    state.counters["lines"] = double(lines.size());
}

// ---- The wizard's free slips ----

qint64 weekLongBooking(ServerMarina& m) {
    static const qint64 id = m.db->scalar(QStringLiteral("SELECT id FROM booking WHERE FromDate >= ? AND"
                                                         " bw_days(ToDate) - bw_days(FromDate) BETWEEN 6.5 AND 7.5"
                                                         " ORDER BY FromDate LIMIT 1"),
                                          {SqlDateTime::dayStart(benchDay())})
                                 .toLongLong();
    return id;
}

void BM_Server_FreeSlips(benchmark::State& state) {
    ServerMarina* m = ready(state);
    if (!m)
        return;
    const qint64 booking = weekLongBooking(*m);
    qsizetype free = 0;
    for (auto _ : state) {
        QList<FreeSlip> slips;
        QString error;
        if (!SlipAvailability::listFreeSlips(*m->db, booking, &slips, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        free = slips.size();
    }
    state.counters["free"] = double(free);
}

// Every slip no other booking holds during the booking's stay, with its columns and whether the
// booking holds it. Three statements, no join: the booking's stay and its own slips; the slips of
// the links whose own stay copy the interval index finds meeting the stay and the blocking rule
// keeps (the booking's own links and expired holds' left out); every slip's columns, the busy ones
// skipped against a bitmap in the client.
void BM_Server_FreeSlipsFloor(benchmark::State& state) {
    ServerMarina* m = ready(state);
    if (!m)
        return;
    Prepared stay(m->floor, "bench_free_stay",
                  "SELECT FromDate, ToDate, ARRAY(SELECT SlipID FROM bookingslip WHERE BookingID = $1)"
                  " FROM booking WHERE id = $1");
    Prepared busy(m->floor, "bench_free_busy",
                  "SELECT SlipID FROM bookingslip WHERE bw_stay(StayFrom, StayTo) && bw_stay($2, $3)"
                  " AND BookingID <> $1 AND (($2 >= StayFrom AND $2 <= StayTo) OR ($3 >= StayFrom AND $3 <= StayTo)"
                  " OR (StayFrom >= $2 AND StayTo <= $3)) AND BookingID NOT IN (SELECT id FROM booking"
                  " WHERE State <> 'confirmed' AND State = 'held' AND HeldUntil < $4)");
    Prepared slips(m->floor, "bench_free_slips",
                   "SELECT id, name, israilslip, length, width, haspower, notes FROM slip");
    if (!stay.ok() || !busy.ok() || !slips.ok()) {
        state.SkipWithError((stay.error() + busy.error() + slips.error()).c_str());
        return;
    }
    const std::string booking = std::to_string(weekLongBooking(*m));
    const std::string now = text(SqlDateTime::toSql(Clock::now()));
    QList<FreeSlip> program;
    SlipAvailability::listFreeSlips(*m->db, weekLongBooking(*m), &program);
    std::vector<bool> taken;
    std::vector<long long> ids, own;
    std::vector<bool> selected;
    for (auto _ : state) {
        PGresult* me = stay.run({booking});
        if (PQntuples(me) != 1) {
            PQclear(me);
            state.SkipWithError("no booking");
            return;
        }
        const std::string from = PQgetvalue(me, 0, 0), to = PQgetvalue(me, 0, 1);
        own.clear();
        for (const char* p = PQgetvalue(me, 0, 2); *p;) {
            char* end = nullptr;
            const long long id = std::strtoll(*p == '{' || *p == ',' ? p + 1 : p, &end, 10);
            if (end == p || end == p + 1)
                break;
            own.push_back(id);
            p = end;
        }
        PQclear(me);
        taken.assign(taken.size(), false);
        PGresult* b = busy.run({booking, from, to, now});
        for (int i = 0; i < PQntuples(b); ++i) {
            if (PQgetisnull(b, i, 0))
                continue;
            const long long id = std::strtoll(PQgetvalue(b, i, 0), nullptr, 10);
            if (id < 0)
                continue;
            if (size_t(id) >= taken.size())
                taken.resize(size_t(id) + 1, false);
            taken[size_t(id)] = true;
        }
        PQclear(b);
        PGresult* r = slips.run({});
        std::string all;
        ids.clear();
        selected.clear();
        for (int i = 0; i < PQntuples(r); ++i) {
            const long long id = std::strtoll(PQgetvalue(r, i, 0), nullptr, 10);
            if (id >= 0 && size_t(id) < taken.size() && taken[size_t(id)])
                continue;
            ids.push_back(id);
            selected.push_back(std::find(own.begin(), own.end(), id) != own.end());
            for (int c = 1; c < 7; ++c)
                all.append(PQgetvalue(r, i, c), size_t(PQgetlength(r, i, c)));
        }
        benchmark::DoNotOptimize(all.data());
        PQclear(r);
    }
    bool same = ids.size() == size_t(program.size());
    for (size_t i = 0; same && i < ids.size(); ++i)
        same = program.at(qsizetype(i)).id == ids[i] && program.at(qsizetype(i)).selected == selected[i];
    if (!same)
        state.SkipWithError("the floor's slips differ from the program's");
    state.counters["free"] = double(ids.size());
}

// ---- The advanced calendar's cells ----

constexpr int kCalendarDays = 30;
constexpr int kCalendarSlips = 40;

QList<qint64> calendarSlips(ServerMarina& m) {
    QList<qint64> ids;
    m.db->readIds(QStringLiteral("SELECT id FROM slip ORDER BY id LIMIT ?"), {kCalendarSlips}, &ids);
    return ids;
}

void BM_Server_CalendarCells(benchmark::State& state) {
    ServerMarina* m = ready(state);
    if (!m)
        return;
    const QList<qint64> slips = calendarSlips(*m);
    CalendarWindow::Facts facts;
    QString error;
    if (!CalendarWindow::ReadFacts(*m->db, &facts, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    qint64 booked = 0;
    for (auto _ : state) {
        QVector<qint64> cells;
        if (!CalendarWindow::BookedCells(*m->db, facts, benchDay(), kCalendarDays, slips, &cells, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        booked = std::count_if(cells.cbegin(), cells.cend(), [](qint64 id) { return id != 0; });
    }
    state.counters["booked"] = double(booked);
}

// The stays of the slips on screen touching the days, each laid into its cells. One statement:
// per slip two seeks on the (SlipID, StayFrom, StayTo, BookingID) index, the last stay arriving
// before the first day (a LATERAL read backwards, LIMIT 1) and the arrivals inside the days, in
// the later-arrival order. It knows nothing of holds or of overlapping stays on one slip, so its
// cells are checked against the program's once per run.
void BM_Server_CalendarCellsFloor(benchmark::State& state) {
    ServerMarina* m = ready(state);
    if (!m)
        return;
    Prepared stays(m->floor, "bench_cells",
                   "SELECT l.BookingID, l.StayFrom, l.StayTo, s.id FROM unnest($1::bigint[]) AS s(id) CROSS JOIN "
                   "LATERAL (SELECT BookingID, StayFrom, StayTo FROM bookingslip WHERE SlipID = s.id AND StayFrom < $2"
                   " ORDER BY StayFrom DESC, StayTo DESC, BookingID DESC LIMIT 1) AS l"
                   " UNION ALL SELECT BookingID, StayFrom, StayTo, SlipID FROM bookingslip WHERE SlipID = "
                   "ANY($1::bigint[]) AND StayFrom >= $2 AND StayFrom <= $3 ORDER BY 4, 2, 3, 1");
    if (!stays.ok()) {
        state.SkipWithError(stays.error().c_str());
        return;
    }
    const QList<qint64> slips = calendarSlips(*m);
    std::string array = "{";
    std::map<long long, int> columnOf;
    for (int c = 0; c < slips.size(); ++c) {
        array += (c ? "," : "") + std::to_string(slips.at(c));
        columnOf[slips.at(c)] = c;
    }
    array += "}";
    const QDate first = benchDay();
    const std::vector<std::string> values{array, text(SqlDateTime::dayStart(first)),
                                          text(SqlDateTime::dayStart(first.addDays(kCalendarDays + 1)))};
    CalendarWindow::Facts facts;
    QVector<qint64> program;
    CalendarWindow::ReadFacts(*m->db, &facts);
    CalendarWindow::BookedCells(*m->db, facts, first, kCalendarDays, slips, &program);
    long long booked = 0;
    std::vector<long long> cells;
    for (auto _ : state) {
        PGresult* r = stays.run(values);
        cells.assign(size_t(kCalendarDays) * size_t(slips.size()), 0);
        for (int i = 0; i < PQntuples(r); ++i) {
            const QDate arrival = QDate::fromString(QString::fromLatin1(PQgetvalue(r, i, 1), 10), Qt::ISODate);
            const QDate departure = QDate::fromString(QString::fromLatin1(PQgetvalue(r, i, 2), 10), Qt::ISODate);
            const int column = columnOf[std::strtoll(PQgetvalue(r, i, 3), nullptr, 10)];
            const long long id = std::strtoll(PQgetvalue(r, i, 0), nullptr, 10);
            for (qint64 d = std::max<qint64>(0, first.daysTo(arrival));
                 d < std::min<qint64>(kCalendarDays, first.daysTo(departure)); ++d)
                cells[size_t(d) * size_t(slips.size()) + size_t(column)] = id;
        }
        booked = std::count_if(cells.cbegin(), cells.cend(), [](long long id) { return id != 0; });
        PQclear(r);
    }
    if (!std::equal(cells.cbegin(), cells.cend(), program.cbegin(), program.cend()))
        state.SkipWithError("the floor's cells differ from the program's");
    state.counters["booked"] = double(booked);
}

// ---- Another desk's booking painted here ----

// A second connection (another desk) books the first slip on screen and commits; the time until
// this desk's advanced calendar, told by the change feed as the program tells its views (the
// notices gathered as AppContext gathers them), has read and repainted the cell that shows it.
// The days are decades after the marina's bookings, so the new stay meets no other. Each
// measurement starts after a quiet spell longer than the gathering window, as an operator's
// booking does; the booking is removed again between them. Manual time: the latency itself;
// median_ms its median over the iterations.
void BM_Server_OtherDeskBookingPainted(benchmark::State& state) {
    ServerMarina* m = ready(state);
    if (!m)
        return;
    QString error;
    std::unique_ptr<Database> other = Database::open(m->address, &error);
    if (!other) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const QDate first(2090, 6, 1);
    Calendar calendar;
    calendar.setConnection(m->db.get());
    calendar.Setup();
    calendar.setFirstDay(first);
    calendar.resize(800, 600);
    calendar.show();
    calendar.Refresh();
    ChangeFeed feed(*m->db);
    const auto repaint = [&calendar] {
        calendar.Refresh();
        calendar.repaint();
    };
    ChangeGathering gathering(AppContext::kChangeGatherMs);
    // /1: as the notices were gathered before, the views told only when the window after the
    // first notice had run out.
    QTimer trailing;
    trailing.setSingleShot(true);
    trailing.setInterval(AppContext::kChangeGatherMs);
    if (state.range(0) == 1) {
        QObject::connect(&feed, &ChangeFeed::changed, &trailing, [&trailing] {
            if (!trailing.isActive())
                trailing.start();
        });
        QObject::connect(&trailing, &QTimer::timeout, &calendar, repaint);
    } else {
        QObject::connect(&feed, &ChangeFeed::changed, &gathering, &ChangeGathering::add);
        QObject::connect(&gathering, &ChangeGathering::delivered, &calendar, repaint);
    }
    const qint64 slip = calendar.ColumnSlipId(1);
    const qint64 customer = m->db->scalar(QStringLiteral("SELECT min(id) FROM customer")).toLongLong();
    const auto spin = [](int ms) {
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    };
    std::vector<double> latencies;
    for (auto _ : state) {
        spin(AppContext::kChangeGatherMs + 200);
        qint64 booking = 0;
        bool ok =
            other->begin(&error) &&
            other->insert(QStringLiteral("booking"),
                          {{QStringLiteral("customerid"), customer},
                           {QStringLiteral("FromDate"), SqlDateTime::toSql(first.addDays(2), QTime(9, 0))},
                           {QStringLiteral("ToDate"), SqlDateTime::toSql(first.addDays(5), QTime(14, 0))}},
                          &booking, &error) &&
            other->insert(QStringLiteral("bookingslip"),
                          {{QStringLiteral("BookingID"), booking}, {QStringLiteral("SlipID"), slip}}, nullptr, &error);
        QElapsedTimer painted;
        painted.start();
        ok = ok && other->commit(&error);
        while (ok && calendar.CellBookingIds(1, 3) != booking && painted.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        const double seconds = double(painted.nsecsElapsed()) / 1e9;
        if (!ok || calendar.CellBookingIds(1, 3) != booking) {
            state.SkipWithError(qPrintable(error.isEmpty() ? QStringLiteral("the booking was not painted") : error));
            break;
        }
        state.SetIterationTime(seconds);
        latencies.push_back(seconds * 1000);
        other->exec(QStringLiteral("DELETE FROM bookingslip WHERE BookingID = ?"), {booking});
        other->exec(QStringLiteral("DELETE FROM booking WHERE id = ?"), {booking});
        while (calendar.CellBookingIds(1, 3) != 0 && painted.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        state.counters["median_ms"] = latencies[latencies.size() / 2];
        state.counters["max_ms"] = latencies.back();
    }
}

// ---- The customer list and Find Customer ----

constexpr int kShown = 64;

void runCustomers(benchmark::State& state, const CustomerStatement& statement) {
    ServerMarina* m = ready(state);
    if (!m)
        return;
    qsizetype rows = 0;
    for (auto _ : state) {
        QList<qint64> ids;
        QHash<qint64, CustomerRow> lines;
        QString error;
        if (!CustomerSearch::readIds(*m->db, statement, &ids, &error) ||
            !CustomerSearch::readLines(*m->db, ids.mid(0, kShown), &lines, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        rows = ids.size();
    }
    state.counters["rows"] = double(rows);
}

// The ids in the list's order, then the shown lines' columns.
void runCustomersFloor(benchmark::State& state, const CustomerStatement& statement, const char* name,
                       const char* idsSql) {
    ServerMarina* m = ready(state);
    if (!m)
        return;
    QList<qint64> program;
    CustomerSearch::readIds(*m->db, statement, &program);
    Prepared ids(m->floor, name, idsSql);
    Prepared lines(m->floor, (std::string(name) + "_lines").c_str(),
                   "SELECT id, firstname, lastname, address1, address2, postcode, phone FROM customer"
                   " WHERE id = ANY($1::bigint[])");
    if (!ids.ok() || !lines.ok()) {
        state.SkipWithError((ids.error() + lines.error()).c_str());
        return;
    }
    int rows = 0;
    bool same = true;
    for (auto _ : state) {
        PGresult* r = ids.run({});
        rows = PQntuples(r);
        same = rows == program.size();
        for (int i = 0; same && i < std::min(rows, kShown); ++i)
            same = std::strtoll(PQgetvalue(r, i, 0), nullptr, 10) == program.at(i);
        std::string array = "{";
        for (int i = 0; i < std::min(rows, kShown); ++i)
            array += (i ? "," : "") + std::string(PQgetvalue(r, i, 0));
        array += "}";
        PQclear(r);
        PGresult* shown = lines.run({array});
        std::string all;
        for (int i = 0; i < PQntuples(shown); ++i)
            for (int c = 0; c < 7; ++c)
                all.append(PQgetvalue(shown, i, c), size_t(PQgetlength(shown, i, c)));
        benchmark::DoNotOptimize(all.data());
        PQclear(shown);
    }
    if (!same)
        state.SkipWithError("the floor's customers differ from the program's");
    state.counters["rows"] = rows;
}

void BM_Server_CustomerList(benchmark::State& state) {
    runCustomers(state, CustomerSearch::listStatement());
}
void BM_Server_CustomerListFloor(benchmark::State& state) {
    runCustomersFloor(state, CustomerSearch::listStatement(), "bench_customers",
                      "SELECT id FROM customer ORDER BY LastNameKey, FirstNameKey");
}

void BM_Server_FindCustomer(benchmark::State& state) {
    ServerMarina* m = ready(state);
    if (!m)
        return;
    runCustomers(state, CustomerSearch::findStatement(*m->db, {{QStringLiteral("firstname"), QStringLiteral("an")}}));
}
// The floor: the first names' keys, whose second half is the name folded as the server's LIKE
// folds it (lower case by the ICU root locale), searched for the fragment, in the list's order.
void BM_Server_FindCustomerFloor(benchmark::State& state) {
    ServerMarina* m = ready(state);
    if (!m)
        return;
    runCustomersFloor(state,
                      CustomerSearch::findStatement(*m->db, {{QStringLiteral("firstname"), QStringLiteral("an")}}),
                      "bench_find",
                      "SELECT id FROM customer WHERE strpos(split_part(FirstNameKey, chr(1), 2), 'an') > 0"
                      " ORDER BY LastNameKey, FirstNameKey, id");
}
} // namespace

BENCHMARK(BM_Server_DayList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Server_DayListFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Server_FreeSlips)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Server_FreeSlipsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Server_CalendarCells)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Server_CalendarCellsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Server_OtherDeskBookingPainted)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15);
BENCHMARK(BM_Server_CustomerList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Server_CustomerListFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Server_FindCustomer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Server_FindCustomerFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
