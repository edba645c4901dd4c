// The window thread's longest stall while the start-up's long work runs (the daily backup, the
// checks of the file), and how long the main window takes to its first paint on a large book
// against an empty one. Each case runs once per repetition (--benchmark_repetitions=5): the
// figures are the counters, in milliseconds of wall time.
//   stall_ms       longest gap of a 5 ms heartbeat on the window's thread (Heartbeat.h) while the
//                  work lasts; the goal is under 100 ms
//   work_ms        how long the work took to its end (on whatever thread it ran)
//   first_paint_ms from constructing the context and the main window (Load, show) to the main
//                  window's first paint event
//   paint_ratio    the marina's first paint over the empty book's, both measured in the same
//                  repetition; the goal is within 1.2
// The floor of the first paint is the empty book: the template db.mdb beside the program (or a
// new one made from the schema when the bench runs from elsewhere), opened by the same window.
// The floor of the stall is nothing at all: a heartbeat with no work beside it beats every 5 ms.
#include "BenchMarina.h"
#include "Heartbeat.h"
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "context/SettingsStore.h"
#include "data/Backups.h"
#include "platform/Clock.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/BackupCommands.h"
#include "shell/ui/frmMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {
// The program's per-user settings in a folder of their own, pointing at a marina's folder.
struct Desk {
    QTemporaryDir config;
    std::unique_ptr<SettingsStore> settings;
    explicit Desk(const QString& folder) {
        settings = std::make_unique<SettingsStore>(config.path(), QStringLiteral("berthwise"));
        settings->setConfig(SettingKeys::DBPath, folder + QStringLiteral("/"));
        settings->setConfig(SettingKeys::FirstRun, QStringLiteral("False"));
    }
};

// Notes the first paint of the window it watches.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The event loop runs on, as the program's does, until `done` holds.
template <typename Done> void spinUntil(Done done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
}

// Constructs the context and the main window on a marina's folder, loads and shows it; the time
// to its first paint in *firstPaintMs. The window stays up (the work it started runs on).
struct ShownWindow {
    Desk desk;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<frmMain> main;
    ShownWindow(const QString& folder, double* firstPaintMs) : desk(folder) {
        // A message (another bench writing the shared marina, say) is printed, not waited on.
        MessageBox::setTestMode(true);
        QElapsedTimer clock;
        clock.start();
        context = std::make_unique<AppContext>(*desk.settings, QCoreApplication::applicationDirPath());
        main = std::make_unique<frmMain>(*context);
        PaintWatch watch;
        main->installEventFilter(&watch);
        if (!main->Load()) {
            std::fprintf(stderr, "cannot load the main window on %s\n", qPrintable(folder));
            std::exit(1);
        }
        main->show();
        spinUntil([&] { return watch.painted; });
        main->removeEventFilter(&watch);
        if (firstPaintMs)
            *firstPaintMs = double(clock.nsecsElapsed()) / 1e6;
    }
    ~ShownWindow() {
        LongWork::finishAll();
        for (const QString& text : MessageBox::texts())
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        MessageBox::clearLog();
        main.reset();
        context.reset();
    }
};

BenchMarina& marinaOf(int size) {
    return size == 2 ? BenchMarina::get(BenchMarina::hugePlan()) : BenchMarina::standard();
}

// The empty book: the template beside the program, copied into a folder of its own.
struct EmptyBook {
    QTemporaryDir dir;
    QString error;
    EmptyBook() {
        const QString path = dir.filePath(QStringLiteral("db.mdb"));
        const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/db.mdb");
        if (QFile::exists(shipped) ? !QFile::copy(shipped, path) : !Database::create(path, &error))
            error = QStringLiteral("cannot make an empty book: ") + error;
    }
};

// The first start of a day on a scratch copy: the window is up and painted, then the daily
// backup runs as start-up runs it, while the heartbeat measures the window's thread until the
// backup has ended and its checked copy is in place.
void BM_Stall_DailyBackup(benchmark::State& state) {
    BenchMarina& m = marinaOf(int(state.range(0)));
    if (!m.db) {
        state.SkipWithError(qPrintable(m.error));
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        ScratchMarina scratch(m);
        if (!scratch.db) {
            state.SkipWithError(qPrintable(scratch.error));
            return;
        }
        scratch.db.reset();
        ShownWindow window(QFileInfo(scratch.path).absolutePath(), nullptr);
        const QString daily = Backups::dailyPath(scratch.path, Clock::today());
        QElapsedTimer clock;
        Heartbeat heart;
        state.ResumeTiming();
        clock.start();
        heart.start();
        BackupCommands::DailyBackup(*window.context, window.main.get());
        spinUntil([] { return !LongWork::busy(); });
        heart.stop();
        const double workMs = double(clock.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        if (!QFile::exists(daily)) {
            state.SkipWithError("the daily backup was not made");
            return;
        }
        state.counters["stall_ms"] = double(heart.longestGapMs());
        state.counters["work_ms"] = workMs;
        state.ResumeTiming();
    }
}

// Every start: the window on a marina whose checks have not run yet (a desk with no clean check
// remembered), from its construction until the checks of the file have ended, behind the painted
// window as start-up runs them. The stall counts what the window's thread could not answer from
// its first paint on; first_paint_ms the wait before it. (The program before the checks moved ran
// them inside Load: there they counted in first_paint_ms.)
void BM_Stall_OpenChecks(benchmark::State& state) {
    BenchMarina& m = marinaOf(int(state.range(0)));
    if (!m.db) {
        state.SkipWithError(qPrintable(m.error));
        return;
    }
    for (auto _ : state) {
        double firstPaintMs = 0;
        QElapsedTimer clock;
        clock.start();
        ShownWindow window(m.folder, &firstPaintMs);
        Heartbeat heart;
        heart.start();
        BackupCommands::CheckFile(*window.context, window.main.get());
        spinUntil([] { return !LongWork::busy(); });
        heart.stop();
        state.counters["stall_ms"] = double(heart.longestGapMs());
        state.counters["first_paint_ms"] = firstPaintMs;
        state.counters["work_ms"] = double(clock.nsecsElapsed()) / 1e6;
    }
}

// The first paint on the marina against the first paint on the empty book, in turn.
void BM_FirstPaint(benchmark::State& state) {
    BenchMarina& m = marinaOf(int(state.range(0)));
    if (!m.db) {
        state.SkipWithError(qPrintable(m.error));
        return;
    }
    EmptyBook empty;
    if (!empty.error.isEmpty()) {
        state.SkipWithError(qPrintable(empty.error));
        return;
    }
    for (auto _ : state) {
        double emptyMs = 0, marinaMs = 0;
        { ShownWindow window(empty.dir.path(), &emptyMs); }
        { ShownWindow window(m.folder, &marinaMs); }
        state.counters["first_paint_ms"] = marinaMs;
        state.counters["empty_paint_ms"] = emptyMs;
        state.counters["paint_ratio"] = marinaMs / emptyMs;
    }
}
} // namespace

// 1: the standard marina (200,000 bookings); 2: the huge one (2,000,000).
BENCHMARK(BM_Stall_DailyBackup)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stall_OpenChecks)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPaint)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
