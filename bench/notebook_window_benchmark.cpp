// Times a sweep added from the analysis window, as its button does: the runs computed on every
// core, the notebook written to its autosave file, the table rebuilt, every run drawn over the
// chart and the sweep's chart plotted. Wall-clock time, since the runs use both cores.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "analysis_window.h"
#include "notebook/sweep.h"
#include "notebook_store.h"
#include "sweep_panel.h"

namespace {

using helvarin::analysis::AnalysisWindow;
using helvarin::analysis::NotebookStore;

void sweep(benchmark::State& state) {
    QTemporaryDir dir;
    NotebookStore store(dir.filePath("notebook.helvarin"));
    AnalysisWindow window;
    window.setNotebook(&store);
    window.resize(1240, 900);
    window.show();
    QCoreApplication::processEvents();
    auto* sweeps = window.sweeps();
    sweeps->setSweep(helvarin::Sweep{2, 0, 50, static_cast<int>(state.range(0)), false});
    for (auto _ : state) {
        sweeps->addSweep();
        QCoreApplication::processEvents();
        state.PauseTiming();
        store.removeGroup(sweeps->shownGroup());
        state.ResumeTiming();
    }
}

BENCHMARK(sweep)->Arg(11)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
