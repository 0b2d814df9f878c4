// The fit against the public ivcurves test sets: first the six scores beside those of the
// sets' reference method, then the time of one curve and of a joint fit of fifty.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "fit/fit.h"
#include "ivcurves_sets.h"

namespace {

using helvarin::fit::Conditions;
using helvarin::ivcurves::TestSet;

Conditions conditions_of(const TestSet& set) { return {1, set.temperature, set.cells}; }

struct Score {
    double score;   // as the sets' scorer gives it
    double excess;  // above a perfect fit, for case1 and case2
    double seconds;
};

// Case1 and case2 in double arithmetic: the perfect fit's own score, the true parameters
// scored by the same code, is subtracted, and the 40-digit scorer's 30 or 31 added back.
Score score_single_curves(const TestSet& set, double perfect) {
    double excess = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < set.curves.size(); ++i) {
        const auto result = helvarin::fit::fit_curves({set.curves[i]}, conditions_of(set));
        const auto known = helvarin::ivcurves::cell_of(set, set.truth[i]);
        excess += helvarin::ivcurves::curve_score(known, result.cell) -
                  helvarin::ivcurves::curve_score(known, known);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {perfect + excess, excess, took.count()};
}

Score score_joint(const TestSet& set) {
    const auto start = std::chrono::steady_clock::now();
    const auto result = helvarin::fit::fit_curves(set.curves, conditions_of(set));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {helvarin::ivcurves::parameter_score(set, result.cell), 0, took.count()};
}

void print_scores() {
    struct Row {
        const char* name;
        double reference;
        double perfect;  // 0 for the sets scored by their parameters
    };
    const Row rows[] = {{"case1", 30.0007, 30}, {"case2", 31.0003, 31}, {"case3a", 4.2597, 0},
                        {"case3b", 0.0569, 0},  {"case3c", 0.3410, 0},  {"case3d", 0.5965, 0}};
    std::printf("%-7s %14s %12s %12s %10s\n", "set", "score", "reference", "above best",
                "time [s]");
    for (const Row& row : rows) {
        const TestSet set = helvarin::ivcurves::load_test_set(row.name);
        const Score s = row.perfect > 0 ? score_single_curves(set, row.perfect) : score_joint(set);
        const double above = row.perfect > 0 ? s.excess : s.score;
        std::printf("%-7s %14.9f %12.4f %12.3g %10.3f %s\n", row.name, s.score, row.reference,
                    above, s.seconds, s.score < row.reference ? "" : "  NOT BELOW THE REFERENCE");
    }
    std::fflush(stdout);
}

void one_curve(benchmark::State& state, const char* name) {
    const TestSet set = helvarin::ivcurves::load_test_set(name);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            helvarin::fit::fit_curves({set.curves[i]}, conditions_of(set)).cell);
        i = (i + 1) % set.curves.size();
    }
}
BENCHMARK_CAPTURE(one_curve, case1, "case1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(one_curve, case2, "case2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(one_curve, case3a, "case3a")->Unit(benchmark::kMillisecond);

void fifty_curves(benchmark::State& state, const char* name) {
    const TestSet set = helvarin::ivcurves::load_test_set(name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(helvarin::fit::fit_curves(set.curves, conditions_of(set)).cell);
    }
}
BENCHMARK_CAPTURE(fifty_curves, case3a, "case3a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fifty_curves, case3b, "case3b")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fifty_curves, case3c, "case3c")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fifty_curves, case3d, "case3d")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    print_scores();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
