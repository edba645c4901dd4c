#include "BenchMarina.h"

#include "boats/BoatStore.h"
#include "data/SchemaUpgrade.h"
#include "data/UnicodeText.h"

#include <sqlite3.h>

#include "BenchConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {
// Part of every kept file's name: raise it when the generator's output changes, so that no run
// measures a file made by an older generator. The file's format version is part of the name too:
// opening a kept file upgrades it, and a build of another format must not find it changed.
const char* const kGeneratorVersion = "g6";

QString keyOf(const MarinaPlan& plan) {
    QString key =
        QStringLiteral("%1-%2slips-%3customers-%4bookings-from%5-%6y-seed%7")
            .arg(QLatin1String(kGeneratorVersion) + QStringLiteral("f%1").arg(SchemaUpgrade::currentVersion()))
            .arg(plan.slips)
            .arg(plan.customers)
            .arg(plan.bookings)
            .arg(plan.firstDay.toString(Qt::ISODate))
            .arg(plan.years)
            .arg(plan.seed);
    if (plan.yearStays > 0)
        key += QStringLiteral("-%1yearstays").arg(plan.yearStays);
    if (plan.longStayYears > 0)
        key += QStringLiteral("-%1ystay").arg(plan.longStayYears);
    return key;
}

// A finished file holds exactly the rows asked for and no slip held by two bookings at one
// moment, ends included; anything else would make the figures describe some other marina.
bool checkMarina(const QString& path, const MarinaPlan& plan, QString* error) {
    auto db = Database::open(path, error);
    if (!db)
        return false;
    const struct {
        const char* table;
        int expected;
    } counts[] = {{"slip", plan.slips}, {"customer", plan.customers}, {"booking", plan.bookings}};
    for (const auto& c : counts) {
        const qint64 have =
            db->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(c.table))).toLongLong();
        if (have != c.expected) {
            *error =
                QStringLiteral("%1 rows in %2, %3 asked for").arg(have).arg(QLatin1String(c.table)).arg(c.expected);
            return false;
        }
    }
    QVariant clashes;
    if (!db->scalar(
            QStringLiteral("SELECT count(*) FROM (SELECT b.FromDate, lag(b.ToDate) OVER (PARTITION BY bs.SlipID "
                           "ORDER BY b.FromDate) AS previous FROM bookingslip AS bs JOIN booking AS b ON b.id = "
                           "bs.BookingID) WHERE previous >= FromDate"),
            {}, &clashes, error))
        return false;
    if (clashes.toInt() != 0) {
        *error = QStringLiteral("%1 overlapping stays").arg(clashes.toInt());
        return false;
    }
    // Every boat fits its slips, as the book's triggers would have demanded had they been there.
    QList<BoatStore::MisfitBooking> misfits;
    if (!BoatStore::bookingsNoLongerFitting(*db, QDateTime(plan.firstDay.addYears(-1), QTime(0, 0)), &misfits, error))
        return false;
    if (!misfits.isEmpty()) {
        *error = QStringLiteral("%1 boats booked into slips they do not fit").arg(misfits.size());
        return false;
    }
    return true;
}

// Generates into a name of its own and renames when complete: a run stopped halfway leaves no
// file that the next run would take for a finished marina.
bool makeMarina(const BenchMarina& m, QString* error) {
    if (QFileInfo::exists(m.path))
        return true;
    if (!QDir().mkpath(m.folder)) {
        *error = QStringLiteral("cannot make the folder");
        return false;
    }
    const QString part = m.folder + QStringLiteral("/generating.mdb");
    QFile::remove(part);
    std::fprintf(stderr, "generating %s ...\n", qPrintable(m.folder));
    if (!GenerateMarina(part, m.plan, error) || !checkMarina(part, m.plan, error))
        return false;
    if (!QFile::rename(part, m.path)) {
        *error = QStringLiteral("cannot rename the finished file");
        return false;
    }
    return true;
}
} // namespace

QDate BenchMarina::middleDay() const {
    return plan.firstDay.addDays(plan.years * 365 / 2);
}

MarinaPlan BenchMarina::standardPlan() {
    const BenchConfig& config = BenchConfig::instance();
    MarinaPlan plan;
    plan.slips = config.slips();
    plan.customers = config.customers();
    plan.bookings = config.bookings();
    plan.seed = 1;
    plan.firstDay = QDate(2024, 1, 1);
    plan.years = 3;
    return plan;
}

MarinaPlan BenchMarina::seasonalPlan() {
    MarinaPlan plan = standardPlan();
    plan.yearStays = 5;
    return plan;
}

MarinaPlan BenchMarina::smallPlan() {
    MarinaPlan plan = standardPlan();
    plan.bookings /= 10;
    plan.years = 1;
    return plan;
}

MarinaPlan BenchMarina::hugePlan() {
    MarinaPlan plan = standardPlan();
    plan.bookings *= 10;
    plan.years = 100;
    plan.yearStays = 5;
    plan.longStayYears = 20;
    return plan;
}

namespace {
// Never destroyed by itself: the connections must close while Qt's list of connections still
// exists, which a static of ours, made before the first connection, would outlive.
std::map<QString, BenchMarina>& madeMarinas() {
    static auto* made = new std::map<QString, BenchMarina>;
    return *made;
}
} // namespace

BenchMarina& BenchMarina::get(const MarinaPlan& plan) {
    std::map<QString, BenchMarina>& made = madeMarinas();
    const QString key = keyOf(plan);
    auto found = made.find(key);
    if (found != made.end())
        return found->second;
    BenchMarina& m = made[key];
    m.plan = plan;
    const QString base =
        qEnvironmentVariableIsEmpty("TMPDIR") ? QStringLiteral("/tmp") : qEnvironmentVariable("TMPDIR");
    m.folder = QStringLiteral("%1/berthwise-bench/%2").arg(base, key);
    m.path = m.folder + QStringLiteral("/db.mdb");
    if (makeMarina(m, &m.error))
        m.db = Database::open(m.path, &m.error);
    if (!m.db) {
        m.error = QStringLiteral("cannot make the marina %1: %2").arg(m.path, m.error);
        std::fprintf(stderr, "%s\n", qPrintable(m.error));
    }
    return m;
}

void BenchMarina::closeAll() {
    madeMarinas().clear();
}

ScratchMarina::ScratchMarina(const BenchMarina& source) {
    path = dir.filePath(QStringLiteral("db.mdb"));
    if (!source.db)
        error = source.error;
    else if (!QFile::copy(source.path, path))
        error = QStringLiteral("cannot copy %1").arg(source.path);
    else
        db = Database::open(path, &error);
}

int openFloor(const char* path, sqlite3** db) {
    // The mode of the program's own connection (Qt's driver opens read-write, without the
    // library's mutexes and with a private cache); a read-only or serialized connection pays
    // for locking the program does not.
    int rc = sqlite3_open_v2(path, db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE, nullptr);
    if (rc == SQLITE_OK)
        sqlite3_exec(*db, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    // The name order and LIKE of the program's connection: its statements need them.
    if (rc == SQLITE_OK && !UnicodeText::install(*db))
        rc = SQLITE_ERROR;
    return rc;
}

// SQLite's NOCASE on UTF-8 bytes: ASCII letters folded, then the shorter first.
int compareNoCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        int x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        x += (x >= 'A' && x <= 'Z') ? 32 : 0;
        y += (y >= 'A' && y <= 'Z') ? 32 : 0;
        if (x != y)
            return x - y;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
