// Export Reservations on the generated marinas (200,000 and 2,000,000 bookings), beside its floor,
// and the longest stall of the window's thread while the File menu's command runs.
//
// The floor's form: the raw sqlite3 C API on a connection opened like the program's; one
// statement that names only the written columns (the booking's own State tested in place of the
// program's list of held bookings), stepped with sqlite3_step; numbers read as integers
// (sqlite3_column_int64) and formatted by hand, text read as UTF-8 (sqlite3_column_text), its
// first byte looked at for the spreadsheet-safe form, and quoted by scanning for quotes with memchr;
// every line appended to one growing buffer that goes to the file with write(2) in 64 KiB blocks.
// Dates are formatted by hand for the en_US locale the benchmarks run in. Before it is timed, its
// file is compared byte for byte with the program's. Both write a real file, since the file on
// disk is what the operator waits for.
#include "BenchMarina.h"
#include "Heartbeat.h"
#include "context/AppContext.h"
#include "context/SettingsStore.h"
#include "exports/CsvExporter.h"
#include "exports/ExportFile.h"
#include "exports/ui/ExportCommands.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
// Argument 0: the standard marina (200,000 bookings); 1: the huge one (2,000,000).
BenchMarina& marinaOf(const benchmark::State& state) {
    return state.range(0) == 0 ? BenchMarina::standard() : BenchMarina::get(BenchMarina::hugePlan());
}

// ---- the floor ----

constexpr std::size_t kBlock = 64 * 1024;

// One growing buffer, handed to the file a block at a time.
class Out {
public:
    explicit Out(int fd) : m_fd(fd), m_data(kBlock * 2) {}

    void put(char c) {
        room(1);
        m_data[m_size++] = c;
    }
    void put(const char* text, std::size_t size) {
        room(size);
        std::memcpy(m_data.data() + m_size, text, size);
        m_size += size;
    }
    void put(const char* literal) { put(literal, std::strlen(literal)); }

    // typed: text someone typed, in the spreadsheet-safe form (a single quote before =, +, -, @,
    // a tab or a carriage return at its start).
    void quoted(const char* text, std::size_t size, bool typed = false) {
        put('"');
        if (typed && size != 0 &&
            (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' || text[0] == '\t' ||
             text[0] == '\r'))
            put('\'');
        const char* end = text + size;
        while (const char* quote = static_cast<const char*>(std::memchr(text, '"', std::size_t(end - text)))) {
            put(text, std::size_t(quote - text) + 1);
            put('"');
            text = quote + 1;
        }
        put(text, std::size_t(end - text));
        put('"');
    }
    void number(unsigned long long value) {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value);
        room(std::size_t(n));
        while (n)
            m_data[m_size++] = digits[--n];
    }
    // A full block goes to the file; the rest stays for the next one.
    bool endLine() {
        put("\r\n", 2);
        return m_size < kBlock || flush();
    }
    bool flush() {
        std::size_t at = 0;
        while (at < m_size) {
            const ssize_t n = ::write(m_fd, m_data.data() + at, m_size - at);
            if (n <= 0)
                return false;
            at += std::size_t(n);
        }
        m_size = 0;
        return true;
    }

private:
    void room(std::size_t more) {
        if (m_size + more > m_data.size())
            m_data.resize((m_size + more) * 2);
    }
    int m_fd;
    std::vector<char> m_data;
    std::size_t m_size = 0;
};

void twoDigits(Out& out, const char* p, bool leadingZero) {
    if (leadingZero || p[0] != '0')
        out.put(p[0]);
    out.put(p[1]);
}

// "yyyy-MM-dd HH:mm:ss" as M/d/yy, and " h:mm:ss AM" unless it is midnight; "" for null.
void date(Out& out, sqlite3_stmt* stmt, int column) {
    const char* s = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int size = s ? sqlite3_column_bytes(stmt, column) : 0;
    if (size != 19) {
        out.quoted(s ? s : "", std::size_t(size), true);
        return;
    }
    out.put('"');
    twoDigits(out, s + 5, false);
    out.put('/');
    twoDigits(out, s + 8, false);
    out.put('/');
    twoDigits(out, s + 2, true);
    if (std::memcmp(s + 11, "00:00:00", 8) != 0) {
        const int hour = (s[11] - '0') * 10 + (s[12] - '0');
        const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        out.put(' ');
        if (hour12 >= 10)
            out.put('1');
        out.put(char('0' + hour12 % 10));
        out.put(s + 13, 6); // ":mm:ss"
        out.put(hour < 12 ? " AM" : " PM", 3);
    }
    out.put('"');
}

void text(Out& out, sqlite3_stmt* stmt, int column) {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    out.quoted(t ? t : "", t ? std::size_t(sqlite3_column_bytes(stmt, column)) : 0, true);
}

void whole(Out& out, sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) != SQLITE_INTEGER) {
        text(out, stmt, column);
        return;
    }
    const long long value = sqlite3_column_int64(stmt, column);
    out.put('"');
    if (value < 0)
        out.put('-');
    out.number(value < 0 ? 0ULL - (unsigned long long)value : (unsigned long long)value);
    out.put('"');
}

void money(Out& out, sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) != SQLITE_INTEGER) {
        text(out, stmt, column);
        return;
    }
    const long long cents = sqlite3_column_int64(stmt, column);
    const unsigned long long magnitude = cents < 0 ? 0ULL - (unsigned long long)cents : (unsigned long long)cents;
    out.put('"');
    if (cents < 0)
        out.put('-');
    out.number(magnitude / 100);
    const int fraction = int(magnitude % 100);
    if (fraction) {
        out.put('.');
        out.put(char('0' + fraction / 10));
        if (fraction % 10)
            out.put(char('0' + fraction % 10));
    }
    out.put('"');
}

void card(Out& out, sqlite3_stmt* stmt, int column) {
    const char* s = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int size = s ? sqlite3_column_bytes(stmt, column) : 0;
    char last[4];
    int count = 0;
    for (int i = size - 1; i >= 0 && count < 4; --i)
        if (s[i] >= '0' && s[i] <= '9')
            last[3 - count++] = s[i];
    out.put('"');
    out.put(last + 4 - count, std::size_t(count));
    out.put('"');
}

const char* const kFloorSql =
    "SELECT FromDate, ToDate, BookedBy, Notes, NoAdults, NoKids, PaymentMethod, OtherCharges, SalesTax, "
    "TotalPayable, AmountPayed, CreditCardNo, CreditCardExpiry, CreditCardType, CostPerNight, FirstName, LastName, "
    "Address1, Address2, City, customer.State, PostCode, Country, Phone, Email, SubmittedDate, BusinessName "
    "FROM booking CROSS JOIN customer WHERE customer.id = booking.customerid"
    " AND (booking.State = 'confirmed' OR booking.State IS NULL) ORDER BY booking.id";

bool floorFile(sqlite3_stmt* stmt, const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    Out out(fd);
    const QByteArray header = CsvExporter::reservationsHeader();
    out.put(header.constData(), std::size_t(header.size()));
    bool ok = out.endLine();
    sqlite3_reset(stmt);
    while (ok && sqlite3_step(stmt) == SQLITE_ROW) {
        date(out, stmt, 0);
        out.put(',');
        date(out, stmt, 1);
        for (int c = 2; c <= 26; ++c) {
            out.put(',');
            switch (c) {
            case 4:
            case 5:
                whole(out, stmt, c);
                break;
            case 7:
            case 8:
            case 9:
            case 10:
            case 14:
                money(out, stmt, c);
                break;
            case 11:
                card(out, stmt, c);
                break;
            case 25:
                date(out, stmt, c);
                break;
            default:
                text(out, stmt, c);
            }
        }
        ok = out.endLine();
    }
    ok = ok && out.flush();
    return ::close(fd) == 0 && ok;
}

// ---- the program's side ----

bool ours(BenchMarina& m, const QString& path, QString* error) {
    return ExportFile::write(
        path, [&m](QIODevice& out, QString* e) { return CsvExporter::writeReservations(*m.db, out, e); }, error);
}

bool sameFiles(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    return true;
}

void BM_ExportReservations(benchmark::State& state) {
    BenchMarina& m = marinaOf(state);
    if (!m.db) {
        state.SkipWithError(qPrintable(QStringLiteral("no marina: ") + m.error));
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reservations.csv"));
    QString error;
    for (auto _ : state) {
        if (!ours(m, path, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
    state.counters["bytes"] = double(QFile(path).size());
}

void BM_ExportReservations_Floor(benchmark::State& state) {
    BenchMarina& m = marinaOf(state);
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (!m.db || openFloor(m.path.toUtf8().constData(), &db) != SQLITE_OK ||
        sqlite3_prepare_v2(db, kFloorSql, -1, &stmt, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot read the generated marina");
        sqlite3_close(db);
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.csv"));
    // The same answer: the floor's bytes are the program's bytes.
    QString error;
    const QString theirs = dir.filePath(QStringLiteral("ours.csv"));
    if (!ours(m, theirs, &error) || !floorFile(stmt, path) || !sameFiles(path, theirs)) {
        state.SkipWithError("the floor's bytes differ from the program's");
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return;
    }
    QFile::remove(theirs);
    for (auto _ : state) {
        if (!floorFile(stmt, path)) {
            state.SkipWithError("cannot write the floor's file");
            break;
        }
    }
    state.counters["bytes"] = double(QFile(path).size());
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// The stall: File > Export Reservations through the command as the operator runs it (its save
// dialog answered with a file name), with the window's heartbeat going. The figure is the longest
// gap between two beats over every iteration, in milliseconds; the time is the whole export's.
void BM_ExportReservations_Stall(benchmark::State& state) {
    BenchMarina& m = marinaOf(state);
    QTemporaryDir dir;
    SettingsStore settings(dir.path(), QStringLiteral("berthwise"));
    AppContext context(settings, dir.path());
    QString error;
    std::unique_ptr<Database> db = m.db ? Database::openAnother(m.path, false, &error) : nullptr;
    if (!db) {
        state.SkipWithError(qPrintable(QStringLiteral("no marina: ") + m.error + error));
        return;
    }
    context.setDatabase(std::move(db));
    QWidget window;
    window.resize(800, 600);
    window.show();
    const QString path = dir.filePath(QStringLiteral("reservations.csv"));
    // The dialogs answer at once (the save dialog with the file name); a failure shows in the log.
    FileDialog::setTestMode(true);
    MessageBox::setTestMode(true);
    Heartbeat heartbeat;
    qint64 longest = 0;
    for (auto _ : state) {
        FileDialog::setNextFileName(path);
        heartbeat.start();
        ExportCommands::ExportReservations(context, &window);
        heartbeat.stop();
        longest = std::max(longest, heartbeat.longestGapMs());
        if (!MessageBox::log().isEmpty()) {
            state.SkipWithError(qPrintable(MessageBox::log().constFirst().text));
            break;
        }
    }
    FileDialog::setTestMode(false);
    MessageBox::setTestMode(false);
    state.counters["longest_stall_ms"] = double(longest);
    state.counters["bytes"] = double(QFile(path).size());
}
} // namespace

BENCHMARK(BM_ExportReservations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportReservations_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportReservations_Stall)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
