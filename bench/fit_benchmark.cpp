// The fit against the public ivcurves test sets: first the six scores beside those of the
// sets' reference method, then the real curves beside their plain least-squares fits, then the
// time of one curve, of a joint fit of fifty, of a fit across three conditions and of a curve of
// a million points.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "fit/fit.h"
#include "fit/joint_fit.h"
#include "ivcurves_sets.h"
#include "measurement/measurement_file.h"
#include "real_curves.h"

namespace {

using helvarin::fit::CurveConditions;
using helvarin::ivcurves::TestSet;

CurveConditions conditions_of(const TestSet& set) { return {1, set.temperature, set.cells}; }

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

// Every real and two-diode curve: the RMS printed and the fitted curve's own, the plain fit's,
// and the maximum power of both fits against the measured maximum.
void print_real_curves() {
    std::printf("\n%-30s %6s %9s %9s %9s %9s %9s\n", "curve", "points", "printed", "true",
                "plain", "Pmp", "plain Pmp");
    for (const auto& c : helvarin::real_curves::load_real_curves()) {
        const auto result = helvarin::fit::fit_curves(
            {c.points}, {1, helvarin::real_curves::kTemperature, c.cells});
        const auto ours = helvarin::real_curves::compare(c, result);
        std::printf("%-30s %6zu %8.3f%% %8.3f%% %8.3f%% %+8.3f%% %+8.3f%%\n", c.file.c_str(),
                    c.points.size(), 100 * result.rms, 100 * ours.rms / ours.Isc,
                    100 * c.plain_rms / ours.Isc, 100 * (ours.pmp / c.measured_pmp - 1),
                    100 * (c.plain_pmp / c.measured_pmp - 1));
    }
    std::printf("\n");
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

// One cell measured at 1000 W/m² and 25 °C, 500 W/m² and 50 °C, 200 W/m² and 0 °C, 60 points
// each with 0.1 % noise, fitted as the cell at 1000 W/m² and 298.15 K.
void three_conditions(benchmark::State& state) {
    const auto file = helvarin::measurement::read_measurement_source(
        HELVARIN_MEASUREMENTS_DIR "/three_conditions.json", std::nullopt);
    std::vector<helvarin::fit::Curve> curves;
    std::vector<helvarin::conditions::Conditions> at;
    for (const auto& c : file.curves) {
        helvarin::fit::Curve curve;
        for (const auto& p : c.points) curve.push_back({p.V, p.I});
        curves.push_back(std::move(curve));
        at.push_back({*c.light, *c.temperature});
    }
    const helvarin::fit::Reference reference{
        1, 1, helvarin::quantities::kReferenceTemperature, {1.121, -0.0002677, 0.0005}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            helvarin::fit::fit_across_conditions(curves, at, reference).cell);
    }
}
BENCHMARK(three_conditions)->Unit(benchmark::kMillisecond);

// A tracer's densest export: 1,000,000 points of one cell with 0.1 % noise, fitted whole — the
// thinning to kMostFitPoints included.
void million_points(benchmark::State& state) {
    const helvarin::exact::DiodeCell cell =
        helvarin::exact::cell_from_inputs(1, 0.035, 0.5, 1000, 1e-12, 1.2, 300);
    const double Voc = helvarin::exact::voltage_at(cell, 0);
    std::mt19937 random(1);
    std::normal_distribution<double> gauss(0, 3.5e-5);
    helvarin::fit::Curve curve;
    constexpr int kPoints = 1'000'000;
    curve.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double V = 1.05 * Voc * i / (kPoints - 1);
        curve.push_back({V, helvarin::exact::current_at(cell, V) + gauss(random)});
    }
    const std::vector<helvarin::fit::Curve> curves = {std::move(curve)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(helvarin::fit::fit_curves(curves, {1, 300, 1}).cell);
    }
}
BENCHMARK(million_points)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    print_scores();
    print_real_curves();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
