// Benchmarks of the program's hot paths on generated marina data, each beside its floor: the
// same rows read with the raw sqlite3 C API by the best query form.
//   berthwise_bench            full size (5,000 slips, 50,000 customers, 200,000 bookings)
//   berthwise_bench --tiny     a tiny marina, once each (./test runs this so they keep working)
#include "BenchConfig.h"
#include "BenchMarina.h"

#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

BenchConfig& BenchConfig::instance() {
    static BenchConfig config;
    return config;
}

int main(int argc, char* argv[]) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tiny") == 0)
            BenchConfig::instance().tiny = true;
        else
            args.push_back(argv[i]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchMarina::closeAll();
    return 0;
}
