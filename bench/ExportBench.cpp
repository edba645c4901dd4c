// Export Reservations on the generated marina (200,000 bookings), beside its floor: the same bytes
// made with the raw sqlite3 C API into one plain buffer and written to the file once. Both write a
// real file, since the file on disk is what the operator waits for.
#include "BenchMarina.h"
#include "exports/CsvExporter.h"
#include "exports/ExportFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {
BenchMarina& marina() {
    return BenchMarina::standard();
}

// ---- the floor: the export's bytes for the en_US locale the benchmarks run in, by hand ----

void appendQuoted(std::string& out, const char* text, int size) {
    out += '"';
    for (int i = 0; i < size; ++i) {
        if (text[i] == '"')
            out += '"';
        out += text[i];
    }
    out += '"';
}

void appendNumber(std::string& out, unsigned long long value) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    while (n)
        out += digits[--n];
}

void appendTwo(std::string& out, const char* p, bool leadingZero) {
    if (leadingZero || p[0] != '0')
        out += p[0];
    out += p[1];
}

// "yyyy-MM-dd HH:mm:ss" as M/d/yy, and " h:mm:ss AM" unless it is midnight.
void appendDate(std::string& out, const char* s, int size) {
    if (size != 19) {
        appendQuoted(out, s, size);
        return;
    }
    out += '"';
    appendTwo(out, s + 5, false);
    out += '/';
    appendTwo(out, s + 8, false);
    out += '/';
    appendTwo(out, s + 2, true);
    if (std::memcmp(s + 11, "00:00:00", 8) != 0) {
        const int hour = (s[11] - '0') * 10 + (s[12] - '0');
        const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        out += ' ';
        if (hour12 >= 10)
            out += '1';
        out += char('0' + hour12 % 10);
        out.append(s + 13, 6); // ":mm:ss"
        out += hour < 12 ? " AM" : " PM";
    }
    out += '"';
}

void appendMoney(std::string& out, sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL) {
        out += "\"\"";
        return;
    }
    const long long cents = sqlite3_column_int64(stmt, column);
    const unsigned long long magnitude = cents < 0 ? 0ULL - (unsigned long long)cents : (unsigned long long)cents;
    out += '"';
    if (cents < 0)
        out += '-';
    appendNumber(out, magnitude / 100);
    const int fraction = int(magnitude % 100);
    if (fraction) {
        out += '.';
        out += char('0' + fraction / 10);
        if (fraction % 10)
            out += char('0' + fraction % 10);
    }
    out += '"';
}

void appendCard(std::string& out, const char* s, int size) {
    char last[4];
    int count = 0;
    for (int i = size - 1; i >= 0 && count < 4; --i)
        if (s[i] >= '0' && s[i] <= '9')
            last[3 - count++] = s[i];
    out += '"';
    out.append(last + 4 - count, count);
    out += '"';
}

const char* text(sqlite3_stmt* stmt, int column, int* size) {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    *size = t ? sqlite3_column_bytes(stmt, column) : 0;
    return t ? t : "";
}

std::string floorBytes(sqlite3_stmt* stmt, std::size_t expectedSize) {
    std::string out;
    out.reserve(expectedSize);
    const QByteArray header = CsvExporter::reservationsHeader();
    out.append(header.constData(), header.size());
    out += "\r\n";
    sqlite3_reset(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        int size = 0;
        for (int c = 0; c < 28; ++c) {
            if (c == 3)
                continue; // CustomerID is read, not written
            if (c != 0)
                out += ',';
            const char* t = nullptr;
            switch (c) {
            case 0:
            case 1:
            case 26:
                t = text(stmt, c, &size);
                if (size == 0)
                    out += "\"\"";
                else
                    appendDate(out, t, size);
                break;
            case 8:
            case 9:
            case 10:
            case 11:
            case 15:
                appendMoney(out, stmt, c);
                break;
            case 12:
                t = text(stmt, c, &size);
                appendCard(out, t, size);
                break;
            default:
                t = text(stmt, c, &size);
                appendQuoted(out, t, size);
            }
        }
        out += "\r\n";
    }
    return out;
}

const char* const kFloorSql =
    "SELECT FromDate, ToDate, BookedBy, CustomerID, Notes, NoAdults, NoKids, PaymentMethod, OtherCharges, SalesTax, "
    "TotalPayable, AmountPayed, CreditCardNo, CreditCardExpiry, CreditCardType, CostPerNight, FirstName, LastName, "
    "Address1, Address2, City, customer.State, PostCode, Country, Phone, Email, SubmittedDate, BusinessName "
    "FROM booking CROSS JOIN customer WHERE customer.id = booking.customerid"
    " AND (booking.State = 'confirmed' OR booking.State IS NULL) ORDER BY booking.id";

bool writeOnce(const QString& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

QByteArray ours(const QString& path, QString* error) {
    BenchMarina& m = marina();
    if (!ExportFile::write(
            path, [&m](QIODevice& out, QString* e) { return CsvExporter::writeReservations(*m.db, out, e); }, error))
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void BM_ExportReservations(benchmark::State& state) {
    BenchMarina& m = marina();
    if (!m.db) {
        state.SkipWithError(qPrintable(QStringLiteral("no marina: ") + m.error));
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reservations.csv"));
    QString error;
    for (auto _ : state) {
        if (!ExportFile::write(
                path, [&m](QIODevice& out, QString* e) { return CsvExporter::writeReservations(*m.db, out, e); },
                &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
    state.counters["bytes"] = double(QFile(path).size());
}

void BM_ExportReservations_Floor(benchmark::State& state) {
    BenchMarina& m = marina();
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (openFloor(m.path.toUtf8().constData(), &db) != SQLITE_OK ||
        sqlite3_prepare_v2(db, kFloorSql, -1, &stmt, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot read the generated marina");
        sqlite3_close(db);
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.csv"));
    // The same answer: the floor's bytes are the program's bytes.
    QString error;
    const QByteArray expected = ours(dir.filePath(QStringLiteral("ours.csv")), &error);
    const std::string first = floorBytes(stmt, 0);
    if (expected.isEmpty() || QByteArrayView(first.data(), qsizetype(first.size())) != QByteArrayView(expected)) {
        state.SkipWithError("the floor's bytes differ from the program's");
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return;
    }
    for (auto _ : state) {
        const std::string bytes = floorBytes(stmt, first.size());
        if (!writeOnce(path, bytes)) {
            state.SkipWithError("cannot write the floor's file");
            break;
        }
    }
    state.counters["bytes"] = double(first.size());
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
} // namespace

BENCHMARK(BM_ExportReservations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportReservations_Floor)->Unit(benchmark::kMillisecond);
