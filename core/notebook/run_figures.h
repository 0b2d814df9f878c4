#pragma once

#include <optional>
#include <vector>

#include "exact/exact_solution.h"
#include "notebook/notebook.h"

namespace helvarin::notebook {

// A run's exact figure in its box's unit (mA, mW, %); nothing where the cell has none.
std::optional<double> exact_figure(const NotebookRun& run, quantities::ResultBox box);
// The grid's text of a run read as a number; nothing for "－" and the like.
std::optional<double> grid_figure(const NotebookRun& run, quantities::ResultBox box);

// A run's exact curve over the voltages the analysis chart spans, equally spaced in voltage;
// nothing when its texts cannot be read or the cell lies outside the exact solution's domain.
std::optional<std::vector<exact::CurvePoint>> run_curve(const NotebookRun& run);

// What a group's runs were swept in, as Sweep::parameter counts: the light where the runs'
// light differs; the cell temperature where it differs along with more inputs than T (the
// translation moves Jph and Jo too); else the first input that differs.
std::optional<int> swept_parameter(const std::vector<const NotebookRun*>& runs);

// A run's value of a sweep parameter: an input read from its text, or a condition; nothing
// for a text that cannot be read.
std::optional<double> run_parameter_value(const NotebookRun& run, int parameter);

// A figure of a sweep's runs against the swept parameter, the exact figures and the grid's.
struct FigureAgainstInput {
    struct Point {
        double x, y;
    };
    int parameter = 0;
    std::vector<Point> exact, grid;
    double low = 0, high = 0;      // the figures' span, finite ones only
    double x_low = 0, x_high = 0;  // the parameter's span
};
// Nothing unless two runs or more differ. A run whose swept text cannot be read is left out;
// so is a figure it does not have.
std::optional<FigureAgainstInput> figure_against_input(const std::vector<const NotebookRun*>& runs,
                                                       quantities::ResultBox figure);

// Whether the swept quantity's axis is logarithmic: for a range of a hundredfold or more, and for
// the light, since Voc grows with its logarithm; but not for Isc against the light, which is a
// straight line on a linear axis.
bool logarithmic_sweep_axis(const FigureAgainstInput& against, quantities::ResultBox figure);

// What a sweep of the light or the temperature shows of a figure, fitted to its exact points.
struct ConditionLesson {
    enum class Kind {
        VocPerKelvin,    // Voc against the temperature: the slope [mV/K]
        VocPerDecade,    // Voc against the light: the slope per decade [mV] beside n·kT/q·ln 10
        IscProportional  // Isc against the light: Isc = c·G, and how far the points stray
    };
    Kind kind;
    double slope = 0;     // mV/K, mV per decade, or mA per W/m²
    double expected = 0;  // VocPerDecade: n·kT/q·ln 10 [mV] at the sweep's n and temperature
    double straying = 0;  // IscProportional: the largest |Isc / (c·G) − 1|
    // The fitted line, at the sweep's first and last values, in the chart's units.
    FigureAgainstInput::Point from, to;
};
// Nothing for any other figure or parameter, or fewer than two exact points.
std::optional<ConditionLesson> condition_lesson(const std::vector<const NotebookRun*>& runs,
                                                const FigureAgainstInput& against,
                                                quantities::ResultBox figure);

// The fitted line from the sweep's first value to its last, in points enough to draw it: it is
// straight in what it was fitted against, the light's logarithm for a light sweep.
std::vector<FigureAgainstInput::Point> lesson_line(const ConditionLesson& lesson,
                                                   const FigureAgainstInput& against);

}  // namespace helvarin::notebook
