// Times a sweep added from the analysis window, as its button does: the runs computed on every
// core, the notebook written to its autosave file, the table rebuilt, every run drawn over the
// chart and the sweep's chart plotted. Wall-clock time, since the runs use both cores. And the
// opening of a large notebook's file in the window, through to its table and chart shown, with
// the most memory it took beyond what was resident before, per byte of the file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "analysis_window.h"
#include "layout_panel.h"
#include "module_window.h"
#include "notebook_commands.h"
#include "notebook_panel.h"
#include "notebook/sweep.h"
#include "notebook_store.h"
#include "peak_memory.h"
#include "sweep_panel.h"

namespace {

using helvarin::analysis::AnalysisWindow;
using helvarin::analysis::NotebookStore;

// The analysis window shown over the notebook, at the size the end-to-end tests give it.
void show(AnalysisWindow& window, NotebookStore& store) {
    window.setNotebook(&store);
    window.resize(1240, 900);
    window.show();
    QCoreApplication::processEvents();
}

void sweep(benchmark::State& state) {
    QTemporaryDir dir;
    NotebookStore store(dir.filePath("notebook.helvarin"));
    AnalysisWindow window;
    show(window, store);
    auto* sweeps = window.sweeps();
    sweeps->setSweep(helvarin::notebook::Sweep{2, 0, 50, static_cast<int>(state.range(0)), false});
    for (auto _ : state) {
        sweeps->addSweep();
        QCoreApplication::processEvents();
        state.PauseTiming();
        store.removeGroup(sweeps->shownGroup());
        state.ResumeTiming();
    }
}

BENCHMARK(sweep)->Arg(11)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void open(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("large.helvarin");
    {
        NotebookStore maker(QString{});
        maker.addSweep(
            helvarin::quantities::kDefaultTexts,
            helvarin::notebook::Sweep{2, 0, 50, static_cast<int>(state.range(0)), false});
        maker.saveAs(file);
    }
    NotebookStore store(dir.filePath("notebook.helvarin"));
    AnalysisWindow window;
    show(window, store);
    const bench_memory::PeakMemory peak;
    for (auto _ : state) {
        store.open(file);
        QCoreApplication::processEvents();
        state.PauseTiming();
        state.counters["peak_per_file_byte"] =
            peak.growth() / static_cast<double>(QFileInfo(file).size());
        store.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(open)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Choosing a run that keeps a module of 1,000 modules of 1,000 cells, one of them shaded, after
// choosing a run of the cell alone: the cell's texts shown and the module window given the run's
// layout and solved (/1, its shade cleared before), or left as it is when it holds that layout
// already (/0).
void choose_module_run(benchmark::State& state) {
    QTemporaryDir dir;
    NotebookStore store(dir.filePath("notebook.helvarin"));
    AnalysisWindow window;
    show(window, store);
    window.notebook()->record();
    window.openModule();
    auto* module = window.moduleWindow();
    module->panel()->setShape(
        {1000, 3, 1000, 1, 0.5, helvarin::module::kLiteratureBreakdown});
    module->paintCell(0);
    module->actions().record->trigger();
    QCoreApplication::processEvents();
    auto* panel = window.notebookPanel();
    for (auto _ : state) {
        state.PauseTiming();
        panel->selectRun(0);
        if (state.range(0) == 1) module->clearShade();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        panel->selectRun(1);
        QCoreApplication::processEvents();
    }
}

BENCHMARK(choose_module_run)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
