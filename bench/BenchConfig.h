#pragma once

// Sizes of the generated marinas the benchmarks run on.
struct BenchConfig {
    bool tiny = false;
    int slips() const { return tiny ? 20 : 5000; }
    int customers() const { return tiny ? 50 : 50000; }
    int bookings() const { return tiny ? 200 : 200000; }
    static BenchConfig& instance();
};
