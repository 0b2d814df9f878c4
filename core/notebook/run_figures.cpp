#include "notebook/run_figures.h"

#include <algorithm>
#include <cmath>

#include "classic/number_text.h"
#include "common/exceptions.h"
#include "study/cell_analysis.h"

namespace helvarin {
namespace {

constexpr int kCurvePoints = 200;

}  // namespace

std::optional<double> exact_figure(const NotebookRun& run, ResultBox box) {
    return exact::box_figure(run.exact, box);
}

std::optional<double> grid_figure(const NotebookRun& run, ResultBox box) {
    try {
        return read_parameter(run.results[static_cast<int>(box)]);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::optional<std::vector<exact::CurvePoint>> run_curve(const NotebookRun& run) {
    const InputReading reading = read_inputs(run.inputs);
    if (reading.problem) return std::nullopt;
    const exact::DiodeCell cell = cell_of(reading.values);
    if (exact::domain_violation(cell)) return std::nullopt;
    // the main window's range and a little past the run's own open-circuit voltage
    const double to = std::max(kVoltageEdge, run.exact.Voc ? *run.exact.Voc * 1.15 : 0.0);
    return exact::curve(cell, -0.25, to, kCurvePoints);
}

std::optional<int> swept_input(const std::vector<const NotebookRun*>& runs) {
    for (int k = 0; k < kInputs; ++k) {
        for (const NotebookRun* run : runs) {
            if (run->inputs[k] != runs.front()->inputs[k]) return k;
        }
    }
    return std::nullopt;
}

std::optional<FigureAgainstInput> figure_against_input(const std::vector<const NotebookRun*>& runs,
                                                       ResultBox figure) {
    const std::optional<int> input = runs.size() > 1 ? swept_input(runs) : std::nullopt;
    if (!input) return std::nullopt;
    FigureAgainstInput f;
    f.input = *input;
    bool first = true, first_x = true;
    for (const NotebookRun* run : runs) {
        double x = 0;
        try {
            x = read_parameter(run->inputs[*input]);
        } catch (const Exception&) {
            continue;
        }
        const auto e = exact_figure(*run, figure);
        const auto g = grid_figure(*run, figure);
        if (e) f.exact.push_back({x, *e});
        if (g) f.grid.push_back({x, *g});
        for (const auto& y : {e, g}) {
            if (!y || !std::isfinite(*y)) continue;
            f.low = first ? *y : std::min(f.low, *y);
            f.high = first ? *y : std::max(f.high, *y);
            first = false;
        }
        f.x_low = first_x ? x : std::min(f.x_low, x);
        f.x_high = first_x ? x : std::max(f.x_high, x);
        first_x = false;
    }
    return f;
}

}  // namespace helvarin
