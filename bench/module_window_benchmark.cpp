// Times the module window's redraw on a brush stroke over a 60-cell module with three bypass
// groups: the cell's light set, the module solved (curve, every maximum, the operating point and
// every cell's power), the series replaced, and the cell picture and the chart repainted. One
// frame at 60 Hz is 16.7 ms. The same for a step of the analysis window's light that the module
// window follows.
#include <QCoreApplication>
#include <benchmark/benchmark.h>


#include "module_chart.h"
#include "module_window.h"

namespace {

using helvarin::modulewindow::ModuleWindow;

const helvarin::quantities::ParameterTexts kSilicon = {"243.36", "0.0375", "0.004", "500",
                                                       "1e-12",  "1.2",    "298.15"};

// Each stroke moves to the next cell and flips the brush between two lights, so that every
// redraw is a change; a few cells stay shaded, as under a leaf.
void BrushStroke(benchmark::State& state) {
    ModuleWindow window;
    window.setCell(kSilicon);
    window.resize(1230, 690);
    window.show();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        window.panel()->setBrushLight(step % 2 == 0 ? 0.2 : 0.6);
        window.paintCell(step++ % 7);
        window.cellMap()->repaint();
        window.chart()->viewport()->repaint();
    }
}
BENCHMARK(BrushStroke)->Unit(benchmark::kMillisecond);

// A step of the analysis window's light slider while the module window follows its cell: the
// cell translated, the shaded module solved and every view repainted.
void FollowedLightStep(benchmark::State& state) {
    ModuleWindow window;
    window.setAnalysisCell(kSilicon, {});
    window.setFollowing(true);
    window.resize(1230, 690);
    window.show();
    window.paintCell(3);
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        window.setAnalysisCell(kSilicon, {{step++ % 2 == 0 ? 200.0 : 210.0, 0}});
        window.cellMap()->repaint();
        window.chart()->viewport()->repaint();
    }
}
BENCHMARK(FollowedLightStep)->Unit(benchmark::kMillisecond);

}  // namespace
