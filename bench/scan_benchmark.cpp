// Times the exhaustive and the fast scan on the same inputs in one run and prints how many times
// faster the fast one is (its median over several repetitions against one exhaustive scan), and
// times whole "Go!" runs with the fast scan, the figures and the plot included.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "classic/grid.h"
#include "classic/run.h"
#include "classic/scan.h"
#include "classic/scan_fast.h"
#include "common/exceptions.h"

using helvarin::classic::CalculationState;
using helvarin::classic::current_grid;
using helvarin::classic::kParameters;
using helvarin::classic::run_calculation;
using helvarin::classic::RunObserver;
using helvarin::classic::scan_exhaustive;
using helvarin::classic::scan_fast;
using helvarin::classic::ScanSink;
using helvarin::classic::ScanStats;
using helvarin::classic::voltage_grid;
using helvarin::common::Exception;
using helvarin::quantities::kColumns;
using helvarin::quantities::kRows;
using helvarin::quantities::ParameterTexts;
using helvarin::quantities::ResultBox;

namespace {

using namespace helvarin;

struct Regime {
    const char* name;
    std::array<double, helvarin::quantities::kInputs> parameters;  // S, Jph, Rs, Rsh, Jo, n, T
};

constexpr Regime kRegimes[] = {
    {"default", {0.5, 0.01, 10, 5000, 1e-13, 1, 300}},
    // the exponential overflows on most of the grid
    {"one_kelvin", {0.5, 0.01, 10, 5000, 1e-13, 1, 1}},
    // Rs < 0: from 0.4 V on, d rises and falls along each column and crosses the curve twice
    {"negative_rs", {0.5, 0.01, -20, 5000, 1e-13, 1, 300}},
    // Rs = −Rsh: I and Vd ÷ Rsh cancel, d hardly changes along a column, and every row of the
    // column at 0 V is accepted
    {"cancelling_resistances", {1, 0, -1e4, 1e4, 0, 1, 1e6}},
    // the same at Rs −1e6: whole columns accepted from −0.05 V to 0.05 V, 15,114,408 points;
    // the run ends at the 8,991,897th, where the short-circuit slope divides by zero
    {"flat_curve", {1, 0, -1e6, 1e6, 0, 1, 1e6}},
};

class CountingSink final : public ScanSink {
public:
    void exp_overflow() override {}
    void accepted() override { ++points; }
    long points = 0;
};

// A window that only counts what it is asked to draw.
class CountingObserver final : public RunObserver {
public:
    void plot_point(double, double, int, int) override { ++points; }
    void show_text(ResultBox, const std::string&) override {}
    void report_exp_overflow() override {}
    long points = 0;
};

// How many grid points the exhaustive scan evaluated before it ended where the state shows.
double points_visited(const CalculationState& state, bool completed) {
    if (completed) return static_cast<double>(kColumns) * kRows;
    const auto voltages = voltage_grid();
    const auto currents = current_grid();
    const auto column = std::find(voltages.begin(), voltages.end(), state.V) - voltages.begin();
    const auto row = std::find(currents.begin(), currents.end(), state.I) - currents.begin();
    return static_cast<double>(column) * kRows + static_cast<double>(row) + 1;
}

void time_scan(benchmark::State& timer, const Regime& regime, bool exhaustive) {
    CalculationState cell;
    for (std::size_t k = 0; k < regime.parameters.size(); ++k) {
        cell.*kParameters[k] = regime.parameters[k];
    }
    CalculationState state;
    ScanStats stats;
    CountingSink sink;
    bool completed = true;
    for (auto _ : timer) {
        state = cell;
        sink = CountingSink();
        stats = ScanStats();
        completed = true;
        try {
            if (exhaustive) {
                scan_exhaustive(state, sink);
            } else {
                scan_fast(state, sink, &stats);
            }
        } catch (const Exception&) {
            completed = false;
        }
        benchmark::DoNotOptimize(state);
    }
    timer.counters["accepted"] = static_cast<double>(sink.points);
    timer.counters["evaluations"] =
        exhaustive ? points_visited(state, completed) : static_cast<double>(stats.evaluations);
    timer.counters["every_row_columns"] =
        exhaustive ? std::ceil(points_visited(state, completed) / kRows) : stats.every_row_columns;
}

void time_run(benchmark::State& timer, const Regime& regime) {
    ParameterTexts texts;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", regime.parameters[k]);
        texts[k] = text;
    }
    CountingObserver observer;
    for (auto _ : timer) {
        CalculationState state;
        observer = CountingObserver();
        try {
            run_calculation(state, texts, observer);
        } catch (const Exception&) {
        }
        benchmark::DoNotOptimize(state);
    }
    timer.counters["plotted"] = static_cast<double>(observer.points);
}

// Keeps each benchmark's time in seconds (the median for the repeated ones) for the table.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (single || median) {
                seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    voltage_grid();
    current_grid();
    for (const Regime& regime : kRegimes) {
        const std::string name = regime.name;
        benchmark::RegisterBenchmark(("exhaustive/" + name).c_str(), time_scan, regime, true)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("fast/" + name).c_str(), time_scan, regime, false)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("run/" + name).c_str(), time_run, regime)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-24s %14s %14s %10s %14s\n", "inputs", "exhaustive", "fast (median)", "ratio",
                "run (median)");
    const auto seconds = [&](const std::string& name) {
        const auto found = reporter.seconds.find(name);
        return found == reporter.seconds.end() ? NAN : found->second;
    };
    for (const Regime& regime : kRegimes) {
        const std::string name = regime.name;
        const double exhaustive = seconds("exhaustive/" + name);
        const double fast = seconds("fast/" + name);
        const double run = seconds("run/" + name);
        if (std::isnan(exhaustive) && std::isnan(fast) && std::isnan(run)) continue;
        std::printf("%-24s %12.3f s %11.3f ms %10.0f %11.3f ms\n", regime.name, exhaustive,
                    fast * 1e3, exhaustive / fast, run * 1e3);
    }
    return 0;
}
