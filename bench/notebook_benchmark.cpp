// Runs for the notebook: a batch of ordinary cells on every core against one core, and a sweep
// of 100 steps with the exact figures, in wall-clock time. The CPU time is that of every thread,
// so that on a shared machine runs ÷ CPU time × cores tells what free cores would do.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "classic/chart_frame.h"
#include "classic/number_text.h"
#include "notebook/notebook_file.h"
#include "notebook/notebook_runs.h"
#include "notebook/sweep.h"
#include "peak_memory.h"

using helvarin::classic::CalculationState;
using helvarin::classic::exact_parameter_text;
using helvarin::classic::lay_out_chart;
using helvarin::classic::run_calculation;
using helvarin::classic::RunObserver;
using helvarin::notebook::add_sweep;
using helvarin::notebook::compute_run;
using helvarin::notebook::compute_runs;
using helvarin::notebook::go_and_record;
using helvarin::notebook::kRunColours;
using helvarin::notebook::Notebook;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::read_notebook;
using helvarin::notebook::values_name;
using helvarin::notebook::write_notebook;
using helvarin::quantities::kChartSize;
using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::ParameterTexts;
using helvarin::quantities::ResultBox;

namespace {

using namespace helvarin;

// Cells drawn from the ranges a lesson uses, the same ones every time.
std::vector<ParameterTexts> ordinary_cells(int count) {
    std::mt19937_64 random(2026);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    std::vector<ParameterTexts> cells;
    for (int k = 0; k < count; ++k) {
        cells.push_back(
            {exact_parameter_text(uniform(0.1, 1)), exact_parameter_text(uniform(0.005, 0.04)),
             exact_parameter_text(uniform(0, 20)),
             exact_parameter_text(std::pow(10, uniform(2.7, 5))),
             exact_parameter_text(std::pow(10, uniform(-14, -11))),
             exact_parameter_text(uniform(1, 2)), exact_parameter_text(uniform(250, 350))});
    }
    return cells;
}

const std::vector<ParameterTexts> kCells = ordinary_cells(256);

void every_core(benchmark::State& timer) {
    for (auto _ : timer) benchmark::DoNotOptimize(compute_runs(kCells));
    timer.SetItemsProcessed(timer.iterations() * static_cast<long>(kCells.size()));
}
BENCHMARK(every_core)
    ->Name("runs/ordinary_cells/every_core")
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void one_core(benchmark::State& timer) {
    for (auto _ : timer) {
        for (const ParameterTexts& cell : kCells) benchmark::DoNotOptimize(compute_run(cell));
    }
    timer.SetItemsProcessed(timer.iterations() * static_cast<long>(kCells.size()));
}
BENCHMARK(one_core)
    ->Name("runs/ordinary_cells/one_core")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void sweep(benchmark::State& timer) {
    for (auto _ : timer) {
        Notebook notebook;
        add_sweep(notebook, kDefaultTexts, {2, 0, 50, 100});
        benchmark::DoNotOptimize(notebook);
    }
    timer.SetItemsProcessed(timer.iterations() * 100);
}
BENCHMARK(sweep)
    ->Name("sweep/Rs_0_to_50_in_100_steps")
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Adding `range(0)` runs each named by its value, as a sweep adds them: every name is looked up
// among the ones given, so the adding must stay in proportion to the runs.
void add_named(benchmark::State& timer) {
    const std::size_t count = static_cast<std::size_t>(timer.range(0));
    const std::vector<NotebookRun> cells = compute_runs(kCells);
    std::vector<NotebookRun> runs(count);
    for (std::size_t k = 0; k < count; ++k) {
        runs[k] = cells[k % cells.size()];
        runs[k].name_parts = values_name({{2, 0, static_cast<double>(k)}});
        runs[k].name_parts.digits = 5;
    }
    for (auto _ : timer) {
        Notebook notebook;
        notebook.add(runs);
        benchmark::DoNotOptimize(notebook);
    }
    timer.SetItemsProcessed(timer.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(add_named)->Name("add/named_by_value")->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Reading a notebook file of `range(0)` runs (256 ordinary cells over and over, each named), and
// the most memory the reading took beyond what was resident before it, per byte of the file.
void read_file(benchmark::State& timer) {
    const std::size_t count = static_cast<std::size_t>(timer.range(0));
    std::string text;
    {
        const std::vector<NotebookRun> cells = compute_runs(kCells);
        std::vector<NotebookRun> runs;
        for (std::size_t k = 0; k < count; ++k) {
            runs.push_back(cells[k % cells.size()]);
            runs.back().name = "run " + std::to_string(k);
            runs.back().colour = kRunColours[k % kRunColours.size()];
        }
        text = write_notebook(Notebook(std::move(runs)));
    }
    const bench_memory::PeakMemory peak;
    for (auto _ : timer) benchmark::DoNotOptimize(read_notebook(text));
    timer.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    timer.counters["peak_per_file_byte"] = peak.growth() / static_cast<double>(text.size());
}
BENCHMARK(read_file)->Name("read")->Arg(10000)->Unit(benchmark::kMillisecond);

// A window that counts the scans it is told of; it draws nothing.
class CountingWindow final : public RunObserver {
public:
    void plot_point(double, double, int, int) override {}
    void show_text(ResultBox, const std::string&) override {}
    void report_exp_overflow() override {}
    void scan_started() override { ++scans; }
    long scans = 0;
};

// "Go!" with the notebook open: the run the notebook keeps and the window's run were two scans;
// now the window's run is recorded for the notebook. `scans` counts them per "Go!".
void go_in_two_scans(benchmark::State& timer) {
    CalculationState state;
    lay_out_chart(state, kChartSize, kChartSize);
    CountingWindow window;
    const auto keep = [](NotebookRun run) { benchmark::DoNotOptimize(run); };
    for (auto _ : timer) {
        CalculationState fresh;
        lay_out_chart(fresh, kChartSize, kChartSize);
        go_and_record(fresh, kDefaultTexts, window, keep);
        benchmark::DoNotOptimize(run_calculation(state, kDefaultTexts, window));
    }
    timer.counters["scans"] = benchmark::Counter(static_cast<double>(window.scans),
                                                 benchmark::Counter::kAvgIterations);
}
BENCHMARK(go_in_two_scans)->Name("go/with_notebook/before")->Unit(benchmark::kMicrosecond);

void go_in_one_scan(benchmark::State& timer) {
    CalculationState state;
    lay_out_chart(state, kChartSize, kChartSize);
    CountingWindow window;
    const auto keep = [](NotebookRun run) { benchmark::DoNotOptimize(run); };
    for (auto _ : timer) benchmark::DoNotOptimize(go_and_record(state, kDefaultTexts, window, keep));
    timer.counters["scans"] = benchmark::Counter(static_cast<double>(window.scans),
                                                 benchmark::Counter::kAvgIterations);
}
BENCHMARK(go_in_one_scan)->Name("go/with_notebook/now")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
