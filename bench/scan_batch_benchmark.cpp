// helvarin-scan --batch --exact-only on a million cells: the file read line by line, the exact
// figures of every cell on every core and the JSON lines written (to a stream that keeps
// nothing). Wall-clock time with the CPU time of every thread beside it, so that on a shared
// machine cells ÷ CPU time × cores tells what free cores would do. For scale: pvlib's
// singlediode alone takes 3.2 µs a cell (newton) and 7.7 µs (lambertw) on this kind of machine,
// for fewer figures and no file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>

#include "many_runs.h"

namespace {

// Cells drawn from the ranges a lesson uses, the same ones every time, as lines of blanks.
std::string cell_file(long count) {
    const std::string path = "/tmp/helvarin_scan_batch_benchmark.txt";
    std::ofstream out(path);
    std::mt19937_64 random(2026);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    char line[160];
    for (long k = 0; k < count; ++k) {
        std::snprintf(line, sizeof line, "%.6g %.6g %.6g %.6g %.6g %.4g %.5g\n", uniform(0.1, 2),
                      std::pow(10, uniform(-3, -1.3)), uniform(0, 5), std::pow(10, uniform(2, 5)),
                      std::pow(10, uniform(-15, -9)), uniform(1, 2), uniform(280, 330));
        out << line;
    }
    return path;
}

struct NullBuffer : std::streambuf {
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void exact_only(benchmark::State& timer) {
    const long cells = timer.range(0);
    const std::string path = cell_file(cells);
    NullBuffer nothing;
    std::ostream out(&nothing);
    helvarin_scan::ManyRuns runs;
    runs.exact_only = true;
    double wall = 0, cpu = 0;
    for (auto _ : timer) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpu_start = std::clock();
        std::ifstream file(path);
        benchmark::DoNotOptimize(helvarin_scan::print_batch(file, runs, out));
        cpu += static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::remove(path.c_str());
    const double done = static_cast<double>(timer.iterations() * cells);
    timer.SetItemsProcessed(timer.iterations() * cells);
    timer.counters["wall_us_per_cell"] = wall / done * 1e6;
    timer.counters["cpu_us_per_cell"] = cpu / done * 1e6;
}
BENCHMARK(exact_only)
    ->Name("batch/exact_only")
    ->Arg(1000000)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
