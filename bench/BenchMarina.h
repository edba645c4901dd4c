#pragma once

#include "MarinaGenerator.h"
#include "data/Database.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

struct sqlite3;

// A generated marina the benchmarks run on. Each plan is generated once and kept in
// $TMPDIR/berthwise-bench under a name made of every field of the plan (delete the folder to make
// them again); within a run every benchmark asking for the same plan shares one file and one
// open connection. Benchmarks that change rows take a scratch copy instead.
struct BenchMarina {
    MarinaPlan plan;
    QString folder;               // holds db.mdb (what the program's settings point at)
    QString path;                 // folder + "/db.mdb"
    std::unique_ptr<Database> db; // null when the marina could not be made or opened
    QString error;

    // The middle of the bookings' years, where the marina is busiest with stays around it.
    QDate middleDay() const;

    // BenchConfig's sizes (tiny with --tiny): three years of bookings from 2024-01-01, seed 1.
    static MarinaPlan standardPlan();
    // The standard marina with five seasonal berths (365-night stays around its middle).
    static MarinaPlan seasonalPlan();
    // A tenth of the bookings over one year: the same stays per slip and day as the standard one.
    static MarinaPlan smallPlan();
    // Ten times the bookings over a hundred years (again the same stays per slip and day), with
    // five seasonal berths and one stay of twenty years around the middle.
    static MarinaPlan hugePlan();
    // The marina of a plan, generated on the first call for it.
    static BenchMarina& get(const MarinaPlan& plan);
    static BenchMarina& standard() { return get(standardPlan()); }
    // Closes every connection; main calls it after the last benchmark, while Qt still runs.
    static void closeAll();
};

// A private copy of a marina in a folder of its own, removed with it, for benchmarks that add
// rows: the kept file must stay as generated for the other benchmarks and the next run.
struct ScratchMarina {
    explicit ScratchMarina(const BenchMarina& source);

    QTemporaryDir dir; // declared first: the connection closes before the folder goes
    QString path;
    std::unique_ptr<Database> db; // null when the copy failed
    QString error;
};

// Opens a marina for a floor in the program's connection mode, with the same page cache the
// program gives its own connection, so that both sides read from memory alike. Returns
// sqlite3_open_v2's code.
int openFloor(const char* path, sqlite3** db);

// SQLite's NOCASE on UTF-8 bytes, as the slip names sort: ASCII letters folded, then the shorter
// first. Negative, zero or positive, as strcmp.
int compareNoCase(const std::string& a, const std::string& b);
