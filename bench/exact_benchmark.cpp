// Times the exact solution: the nine figures of one cell, a 1,000-point curve and the adaptive
// curve the analysis window draws, on the default cell and on cells that take the harder paths.
#include <limits>
#include <string>

#include <benchmark/benchmark.h>

#include "exact/exact_solution.h"

namespace {

using namespace helvarin::exact;

struct Regime {
    const char* name;
    DiodeCell cell;
    double area;
    double to;  // the curve's last voltage
};

const Regime kRegimes[] = {
    {"default", cell_from_inputs(0.5, 0.01, 10, 5000, 1e-13, 1, 300), 0.5, 0.8},
    // a 72-cell module from the ivcurves sets
    {"module", {1, 5e-10, 0.1, 300, 1.3 * 72 * 0.025693}, 15000, 50},
    // Rs 0, no shunt: the closed form without Lambert W
    {"rs_zero",
     cell_from_inputs(1, 0.035, 0, std::numeric_limits<double>::infinity(), 1e-12, 1.2, 300), 1,
     0.8},
    // e^x far beyond the double range: W from its logarithm
    {"huge_exponent", cell_from_inputs(1, 0.01, 10, 1e12, 1e-300, 1, 300), 1, 20},
};

void BM_ExactFigures(benchmark::State& state, const Regime& r) {
    for (auto _ : state) benchmark::DoNotOptimize(exact_figures(r.cell, r.area));
}

void BM_Curve1000(benchmark::State& state, const Regime& r) {
    for (auto _ : state) benchmark::DoNotOptimize(curve(r.cell, -0.2, r.to, 1000));
}

void BM_SmoothCurve(benchmark::State& state, const Regime& r) {
    std::size_t points = 0;
    for (auto _ : state) {
        const auto c = smooth_curve(r.cell, -0.2, r.to);
        points = c.size();
        benchmark::DoNotOptimize(c);
    }
    state.counters["points"] = static_cast<double>(points);
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Regime& r : kRegimes) {
        benchmark::RegisterBenchmark((std::string("figures/") + r.name).c_str(), BM_ExactFigures, r)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("curve1000/") + r.name).c_str(), BM_Curve1000, r)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("smooth_curve/") + r.name).c_str(),
                                     BM_SmoothCurve, r)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
