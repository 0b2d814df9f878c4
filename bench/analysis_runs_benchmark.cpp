// Times one slider step in the analysis window at 1920×1080 with 25 of the notebook's runs shown:
// the slider moved, the live cell computed and the window's events handled until the chart has
// been painted again. One frame at 60 Hz is 16.7 ms.
//
// build/dev/bench/analysis_runs_benchmark, the build before these changes and the one after run in
// turn three times on the development machine while other builds ran (load average 8 to 12),
// medians of the wall-clock time a step: offscreen 48.9 ms before and 11.9 ms after for Jph,
// 48.9 ms and 11.1 ms for Rs; under Xvfb at 1920×1080 (QT_QPA_PLATFORM=xcb) 47.4 ms and 12.0 ms
// for Rs. Most of the time saved went into filling the runs' 1.5-pixel outlines (18 ms a step or
// more, 1.5 ms as hairlines); the rest into the figures table's columns, laid out again for each
// of its cells, and the axes' labels made anew.
#include <QCoreApplication>
#include <QEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "analysis_chart.h"
#include "analysis_window.h"
#include "notebook/sweep.h"
#include "notebook_store.h"
#include "parameter_panel.h"

namespace {

using helvarin::analysis::AnalysisWindow;
using helvarin::analysis::NotebookStore;

constexpr int kRuns = 25;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Steps the slider of input `state.range(0)` back and forth, so that every step is a change.
void slider_step(benchmark::State& state) {
    QTemporaryDir dir;
    NotebookStore store(dir.filePath("notebook.helvarin"));
    store.addSweep(helvarin::quantities::kDefaultTexts,
                   helvarin::notebook::Sweep{2, 0, 50, kRuns, false});
    AnalysisWindow window;
    window.setNotebook(&store);
    window.show();
    // after the first show, which gives the window its opening size on the screen
    window.resize(1920, 1080);
    QCoreApplication::processEvents();
    PaintCounter counter;
    window.chart()->viewport()->installEventFilter(&counter);
    QSlider* slider = window.parameters()->slider(static_cast<int>(state.range(0)));
    const int start = slider->value();
    int step = 0;
    for (auto _ : state) {
        const int painted = counter.paints;
        slider->setValue(step++ % 2 == 0 ? start + 1 : start);
        while (counter.paints == painted) QCoreApplication::processEvents();
    }
}

// the light's current density Jph and the series resistance Rs
BENCHMARK(slider_step)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
