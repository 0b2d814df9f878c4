// Times the analysis window's update path on a parameter change: the texts read, the exact
// curve and figures, the grid run, the figures table and the series replaced; and the same
// with the chart repainted. One frame at 60 Hz is 16.7 ms.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <array>

#include "analysis_window.h"
#include "classic/run.h"

using helvarin::quantities::ParameterTexts;

namespace {

using helvarin::analysis::AnalysisWindow;
using helvarin::quantities::ParameterTexts;

const ParameterTexts kDefault = {"0.5", "0.01", "10", "5000", "1e-13", "1", "300"};
const ParameterTexts kSilicon = {"1", "0.035", "0.5", "1000", "1e-12", "1.2", "300"};

// Each iteration moves Rs a little, as a slider step does, so that every update is a change.
void update(benchmark::State& state, ParameterTexts texts, bool gridPoints, bool repaint) {
    AnalysisWindow window;
    window.resize(1120, 720);
    window.show();
    if (gridPoints) window.viewActions().gridPoints->trigger();
    QCoreApplication::processEvents();
    const std::array<std::string, 2> rs = {texts[2], texts[2] + "1"};
    int step = 0;
    for (auto _ : state) {
        texts[2] = rs[step++ % 2];
        window.setTexts(texts);
        if (repaint) window.chart()->viewport()->repaint();
    }
}

BENCHMARK_CAPTURE(update, default, kDefault, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(update, default_grid, kDefault, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(update, silicon_grid, kSilicon, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(update, default_grid_repaint, kDefault, true, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(update, silicon_grid_repaint, kSilicon, true, true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
