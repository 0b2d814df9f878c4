#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "classic/run.h"
#include "exact/exact_solution.h"

namespace helvarin::analysis {

// The seven inputs' values in the order of the main window's boxes.
using InputValues = std::array<double, kInputs>;

// An input the window cannot draw from: the box it belongs to and why, in Japanese.
struct InputProblem {
    int box = 0;
    std::string reason;
};

struct GridPoint {
    double V, I;
};

// What the main window's "Go!" gives for the same texts.
struct GridRun {
    std::array<std::string, kResultBoxes> texts;
    // Why a box shows no figure of the cell ("－", or the figure at a fault); empty where it does.
    std::array<std::string, kResultBoxes> reasons;
    // The accepted points in scan order; a run may accept millions, so only the first
    // kMaxGridPoints are kept, while `accepted` counts them all.
    std::vector<GridPoint> points;
    long accepted = 0;
};
inline constexpr std::size_t kMaxGridPoints = 200000;

// Everything the window shows of one cell, computed without Qt.
struct CellAnalysis {
    InputValues inputs{};
    exact::DiodeCell cell;
    exact::Figures figures;
    // The voltages the cell's own view spans: a little below 0 V to a little past Voc.
    double from = 0, to = 0;
    // The exact curve over the cell's span and the main window's fixed range together, so that
    // either range finds its points: dense where it bends, for the linear views; and the lit
    // and the dark cell's curves equally spaced in voltage, for the logarithmic view, where
    // the currents far below the curve's span bend too.
    std::vector<exact::CurvePoint> curve, log_curve, dark_curve;
    GridRun grid;
};

// Reads the texts as the main window does and checks that the cell lies in the exact
// solution's domain; the first problem found, or the values.
struct InputReading {
    InputValues values{};
    std::optional<InputProblem> problem;
};
InputReading readInputs(const ParameterTexts& texts);

// The exact curve and figures and the grid run for texts that `readInputs` accepted.
CellAnalysis analyseCell(const ParameterTexts& texts, const InputValues& values);

// The main window's grid run alone: its texts and the points it accepts.
GridRun runGrid(const ParameterTexts& texts);

}  // namespace helvarin::analysis
