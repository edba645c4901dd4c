// The customer list and Find Customer on a marina with a large customer file, each beside its
// floor: the same rows read with the raw sqlite3 C API.
#include "BenchMarina.h"
#include "customers/CustomerSearch.h"
#include "customers/ui/CustomerGrid.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstring>
#include <memory>
#include <set>

namespace {
// Two letters an operator might type into the first name field of Find Customer.
const QString kFragment = QStringLiteral("an");

BenchMarina& marina() {
    return BenchMarina::standard();
}
BenchMarina& hugeMarina() {
    return BenchMarina::get(BenchMarina::hugePlan());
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

// The lines a grid first shows, one block of kShown ids bound at once.
constexpr int kShown = 64;
QByteArray shownLinesSql() {
    QByteArray sql = "SELECT id, firstname, lastname, address1, address2, postcode, phone FROM customer WHERE id IN (?";
    for (int i = 1; i < kShown; ++i)
        sql += ", ?";
    return sql + ")";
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
    const QByteArray linesSql = shownLinesSql();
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
void runGrid(benchmark::State& state, const CustomerStatement& statement, BenchMarina& m = marina()) {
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

CustomerStatement findByFragment(BenchMarina& m) {
    return CustomerSearch::findStatement(*m.db, {{QStringLiteral("firstname"), kFragment}});
}

// What the floor draws: the grid's visible lines, four texts each, in the grid's font and
// column widths, plainly with QPainter into an image of the grid's viewport.
struct CustomerCanvas {
    QImage image;
    QFont font;
    int rowHeight = 0;
    int columns[4] = {};
    CustomerCanvas() {
        CustomerGrid grid;
        grid.resize(720, 400);
        grid.show();
        image = QImage(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        font = grid.font();
        rowHeight = grid.verticalHeader()->defaultSectionSize();
        for (int c = 0; c < 4; ++c)
            columns[c] = grid.columnWidth(c);
    }
    void draw(const QList<std::array<QString, 4>>& lines) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.setFont(font);
        p.setPen(Qt::black);
        for (int r = 0; r < lines.size() && r * rowHeight < image.height(); ++r) {
            int x = 0;
            for (int c = 0; c < 4; ++c) {
                p.drawText(QRect(x + 2, r * rowHeight, columns[c] - 4, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                           lines.at(r)[size_t(c)]);
                x += columns[c];
            }
        }
    }
};

// Find Customer's floor for a plain fragment (no % or _): a covering scan of the name index in
// its order (last name key, first name key, id: the grid's order) reading (id, FirstNameKey),
// filtered inside the scan by a C function of the floor's own: the key's second half (after the
// middle U+0001) is the name folded as the program's LIKE folds it, so the folded fragment is
// looked for in it byte by byte, ASCII or not, and only the matching ids leave SQLite. Then the
// lines the grid first shows (one block of 64) by id, and the visible ones drawn plainly. Checked
// once per run against the program's ids.
void holdsFragment(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* fragment = static_cast<const QByteArray*>(sqlite3_user_data(context));
    const auto* key = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    if (!key) {
        sqlite3_result_int(context, 0);
        return;
    }
    int separators = 0;
    for (int i = 0; i < size; ++i)
        separators += key[i] == 1;
    int at = 0, seen = 0;
    while (at < size && !(key[at] == 1 && ++seen == separators / 2 + 1))
        ++at;
    sqlite3_result_int(context, at < size && memmem(key + at + 1, size_t(size - at - 1), fragment->constData(),
                                                    size_t(fragment->size())) != nullptr);
}

void runFindFloor(benchmark::State& state, BenchMarina& m) {
    sqlite3* db = nullptr;
    if (!m.db || openFloor(m.path.toUtf8().constData(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the generated marina");
        sqlite3_close(db);
        return;
    }
    const QByteArray linesSql = shownLinesSql();
    sqlite3_stmt* idsStmt = nullptr;
    sqlite3_stmt* linesStmt = nullptr;
    const QByteArray fragment = kFragment.toCaseFolded().toUtf8();
    sqlite3_create_function(db, "floor_holds", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                            const_cast<QByteArray*>(&fragment), holdsFragment, nullptr, nullptr);
    if (sqlite3_prepare_v2(db,
                           "SELECT id FROM customer INDEXED BY customer_name WHERE floor_holds(FirstNameKey) "
                           "ORDER BY LastNameKey, FirstNameKey, id",
                           -1, &idsStmt, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, linesSql.constData(), -1, &linesStmt, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_finalize(idsStmt);
        sqlite3_close(db);
        return;
    }
    CustomerCanvas canvas;
    QList<qint64> ids;
    QHash<qint64, int> shownAt;
    QList<std::array<QString, 4>> lines;
    const auto text = [](sqlite3_stmt* stmt, int c) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                 sqlite3_column_bytes(stmt, c));
    };
    for (auto _ : state) {
        sqlite3_reset(idsStmt);
        ids.clear();
        while (sqlite3_step(idsStmt) == SQLITE_ROW)
            ids.append(sqlite3_column_int64(idsStmt, 0));
        sqlite3_reset(linesStmt);
        shownAt.clear();
        for (int i = 0; i < kShown; ++i) {
            sqlite3_bind_int64(linesStmt, i + 1, i < ids.size() ? ids.at(i) : 0);
            if (i < ids.size())
                shownAt.insert(ids.at(i), i);
        }
        lines = QList<std::array<QString, 4>>(qMin<qsizetype>(kShown, ids.size()));
        while (sqlite3_step(linesStmt) == SQLITE_ROW) {
            std::array<QString, 4>& line = lines[shownAt.value(sqlite3_column_int64(linesStmt, 0))];
            line[0] = text(linesStmt, 1) + QLatin1Char(' ') + text(linesStmt, 2);
            line[1] = text(linesStmt, 3);
            const QString line2 = text(linesStmt, 4);
            if (!line2.isEmpty())
                line[1] += QStringLiteral(", ") + line2;
            line[2] = text(linesStmt, 5);
            line[3] = text(linesStmt, 6);
        }
        canvas.draw(lines);
    }
    state.counters["rows"] = double(ids.size());
    sqlite3_finalize(idsStmt);
    sqlite3_finalize(linesStmt);
    sqlite3_close(db);

    static std::set<QString> checked;
    if (!checked.insert(m.path).second)
        return;
    QList<qint64> program;
    if (!CustomerSearch::readIds(*m.db, findByFragment(m), &program) || program != ids)
        state.SkipWithError("the floor's customers differ from the program's");
}

void BM_FindCustomer_Fragment(benchmark::State& state) {
    runGrid(state, findByFragment(marina()));
}
void BM_FindCustomer_Floor(benchmark::State& state) {
    runFindFloor(state, marina());
}
void BM_FindCustomer_Fragment_2M(benchmark::State& state) {
    BenchMarina& m = hugeMarina();
    if (!m.db) {
        state.SkipWithError(qPrintable(QStringLiteral("no marina: ") + m.error));
        return;
    }
    runGrid(state, findByFragment(m), m);
}
void BM_FindCustomer_Floor_2M(benchmark::State& state) {
    runFindFloor(state, hugeMarina());
}
} // namespace

BENCHMARK(BM_CustomerList_Refresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerList_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerList_EveryColumnFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCustomer_Fragment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCustomer_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCustomer_Fragment_2M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCustomer_Floor_2M)->Unit(benchmark::kMillisecond);
