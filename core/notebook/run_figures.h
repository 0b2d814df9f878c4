#pragma once

#include <optional>
#include <vector>

#include "exact/exact_solution.h"
#include "notebook/notebook.h"

namespace helvarin {

// A run's exact figure in its box's unit (mA, mW, %); nothing where the cell has none.
std::optional<double> exact_figure(const NotebookRun& run, ResultBox box);
// The grid's text of a run read as a number; nothing for "－" and the like.
std::optional<double> grid_figure(const NotebookRun& run, ResultBox box);

// A run's exact curve over the voltages the analysis chart spans, equally spaced in voltage;
// nothing when its texts cannot be read or the cell lies outside the exact solution's domain.
std::optional<std::vector<exact::CurvePoint>> run_curve(const NotebookRun& run);

// The input a group's runs differ in: the first one that does.
std::optional<int> swept_input(const std::vector<const NotebookRun*>& runs);

// A figure of a sweep's runs against the swept input, the exact figures and the grid's.
struct FigureAgainstInput {
    struct Point {
        double x, y;
    };
    int input = 0;
    std::vector<Point> exact, grid;
    double low = 0, high = 0;      // the figures' span, finite ones only
    double x_low = 0, x_high = 0;  // the input's span
};
// Nothing unless two runs or more differ in an input. A run whose swept text cannot be read is
// left out; so is a figure it does not have.
std::optional<FigureAgainstInput> figure_against_input(const std::vector<const NotebookRun*>& runs,
                                                       ResultBox figure);

}  // namespace helvarin
