// Modules: a 72-cell module whose cells all have a different light, an array of 10 strings of
// 20 modules of 60 cells with a different shadow on every string, 300 strings of 60 cells with
// five to seven cells shaded each string its own way, and a string of 100,000 cells with 30,000
// lights; each gives its figures (every maximum of the power) and a 200-point curve.
#include <benchmark/benchmark.h>

#include "exact/exact_solution.h"
#include "module/array_solver.h"

namespace {

using namespace helvarin::module;

const ModuleCell kCell{helvarin::exact::cell_from_inputs(243.36, 0.0375, 0.004, 500, 1e-12, 1.2,
                                                         298.15),
                       kLiteratureBreakdown};

void solve(benchmark::State& state, const Layout& layout) {
    for (auto _ : state) {
        const ArraySolver solver(layout);
        const ArrayFigures f = solver.figures();
        benchmark::DoNotOptimize(solver.curve(200, f.Voc));
        state.counters["maxima"] = static_cast<double>(f.maxima.size());
    }
}

void EveryCellItsOwnLight(benchmark::State& state) {
    Layout layout = uniform_layout(kCell, 72, {24, 24, 24}, 0.5, 1, 1);
    // Light from 0.3 to 1 in 72 steps, spread over the groups (a step of 7 visits every cell).
    for (int k = 0; k < 72; ++k) layout.light[(7 * k) % 72] = 0.3 + 0.7 * k / 71.0;
    solve(state, layout);
}
BENCHMARK(EveryCellItsOwnLight)->Unit(benchmark::kMillisecond);

void TenStringsOfTwentyModules(benchmark::State& state) {
    Layout layout = uniform_layout(kCell, 60, {20, 20, 20}, 0.5, 20, 10);
    // A shadow crossing the array: on string s, module s and the next one lose light on a few
    // cells, more on the later strings.
    for (int s = 0; s < 10; ++s) {
        for (int m = s; m < s + 2; ++m) {
            for (int c = 0; c < 60; c += 7 + s) {
                layout.light[layout.index(s, m, c)] = 0.1 + 0.08 * s;
            }
        }
    }
    solve(state, layout);
}
BENCHMARK(TenStringsOfTwentyModules)->Unit(benchmark::kMillisecond);

// Five to seven cells of each string in lights of their own, every light of the array a
// different one from 10 % to 90 %.
void ThreeHundredStrings(benchmark::State& state) {
    Layout layout = uniform_layout(kCell, 60, {20, 20, 20}, 0.5, 1, 300);
    for (int s = 0; s < 300; ++s) {
        for (int j = 0; j < 5 + s % 3; ++j) {
            layout.light[layout.index(s, 0, (s + 11 * j) % 60)] = 0.1 + 0.8 * (7 * s + j) / 2100;
        }
    }
    solve(state, layout);
}
BENCHMARK(ThreeHundredStrings)->Unit(benchmark::kMillisecond);

// Every third cell of a string of 100 modules of 1,000 cells in its own light, rising from 20 %
// to 90 % along the string, under 300 bypass diodes.
void ThirtyThousandLights(benchmark::State& state) {
    Layout layout = uniform_layout(kCell, 1000, {334, 333, 333}, 0.5, 100, 1);
    for (int j = 0; j < 30000; ++j) layout.light[3 * static_cast<std::size_t>(j)] = 0.2 + 0.7 * j / 30000;
    solve(state, layout);
}
BENCHMARK(ThirtyThousandLights)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
