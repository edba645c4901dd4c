// The customer list and Find Customer on a marina with a large customer file, each beside its
// floor: the same rows read with the raw sqlite3 C API.
#include "BenchMarina.h"
#include "customers/CustomerSearch.h"
#include "customers/ui/CustomerGrid.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {
// Two letters an operator might type into the first name field of Find Customer.
const QString kFragment = QStringLiteral("an");

BenchMarina& marina() {
    return BenchMarina::standard();
}

// Steps a prepared statement to its end, touching every column once; the number of rows.
qint64 stepAll(sqlite3_stmt* stmt, int columns, QList<qint64>* ids = nullptr) {
    qint64 rows = 0;
    qint64 bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++rows;
        const qint64 id = sqlite3_column_int64(stmt, 0);
        if (ids)
            ids->append(id);
        for (int c = 1; c < columns; ++c) {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            bytes += text ? sqlite3_column_bytes(stmt, c) : 0;
        }
    }
    benchmark::DoNotOptimize(bytes);
    return rows;
}

// The floor: what the grid reads, with nothing but sqlite3 and statements prepared once. The ids
// in the grid's order, then the texts of the lines a grid first shows (one block of 64).
void runFloor(benchmark::State& state, const CustomerStatement& statement) {
    BenchMarina& m = marina();
    sqlite3* db = nullptr;
    if (openFloor(m.path.toUtf8().constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the generated marina");
        sqlite3_close(db);
        return;
    }
    constexpr int kShown = 64;
    QByteArray linesSql = "SELECT id, firstname, lastname, address1, address2, postcode, phone FROM customer "
                          "WHERE id IN (?";
    for (int i = 1; i < kShown; ++i)
        linesSql += ", ?";
    linesSql += ")";
    sqlite3_stmt* idsStmt = nullptr;
    sqlite3_stmt* linesStmt = nullptr;
    if (sqlite3_prepare_v2(db, statement.sql.toUtf8().constData(), -1, &idsStmt, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, linesSql.constData(), -1, &linesStmt, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_finalize(idsStmt);
        sqlite3_close(db);
        return;
    }
    QList<QByteArray> values;
    for (const QVariant& v : statement.values)
        values << v.toString().toUtf8();
    qint64 rows = 0;
    QList<qint64> ids;
    for (auto _ : state) {
        sqlite3_reset(idsStmt);
        for (int i = 0; i < values.size(); ++i)
            sqlite3_bind_text(idsStmt, i + 1, values.at(i).constData(), int(values.at(i).size()), SQLITE_STATIC);
        ids.clear();
        rows = stepAll(idsStmt, 1, &ids);
        sqlite3_reset(linesStmt);
        for (int i = 0; i < kShown; ++i)
            sqlite3_bind_int64(linesStmt, i + 1, i < ids.size() ? ids.at(i) : 0);
        stepAll(linesStmt, 7);
    }
    state.counters["rows"] = double(rows);
    sqlite3_finalize(idsStmt);
    sqlite3_finalize(linesStmt);
    sqlite3_close(db);
}

// For comparison: every column of every listed customer in one statement, as a grid holding all
// its texts would need them.
void BM_CustomerList_EveryColumnFloor(benchmark::State& state) {
    BenchMarina& m = marina();
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (openFloor(m.path.toUtf8().constData(), &db) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "SELECT id, firstname, lastname, address1, address2, postcode, phone FROM customer "
                           "ORDER BY lastname, firstname",
                           -1, &stmt, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot read the generated marina");
        sqlite3_close(db);
        return;
    }
    qint64 rows = 0;
    for (auto _ : state) {
        sqlite3_reset(stmt);
        rows = stepAll(stmt, 7);
    }
    state.counters["rows"] = double(rows);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// The program's own path: the grid's refresh through the data layer, the line selected and the
// visible lines read and painted.
void runGrid(benchmark::State& state, const CustomerStatement& statement) {
    BenchMarina& m = marina();
    if (!m.db) {
        state.SkipWithError(qPrintable(QStringLiteral("no marina: ") + m.error));
        return;
    }
    CustomerGrid grid;
    grid.resize(720, 400);
    grid.show();
    for (auto _ : state) {
        if (!grid.load(*m.db, statement, 1, 0)) {
            state.SkipWithError("the customer statement failed");
            return;
        }
        grid.viewport()->repaint();
    }
    state.counters["rows"] = double(grid.rowsInGrid() - 1);
}

void BM_CustomerList_Refresh(benchmark::State& state) {
    runGrid(state, CustomerSearch::listStatement());
}
void BM_CustomerList_Floor(benchmark::State& state) {
    runFloor(state, CustomerSearch::listStatement());
}

CustomerStatement findByFragment() {
    return CustomerSearch::findStatement(*marina().db, {{QStringLiteral("firstname"), kFragment}});
}
void BM_FindCustomer_Fragment(benchmark::State& state) {
    runGrid(state, findByFragment());
}
void BM_FindCustomer_Floor(benchmark::State& state) {
    runFloor(state, findByFragment());
}
} // namespace

BENCHMARK(BM_CustomerList_Refresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerList_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerList_EveryColumnFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCustomer_Fragment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCustomer_Floor)->Unit(benchmark::kMillisecond);
