#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exact/exact_solution.h"
#include "quantities/quantities.h"
#include "study/grid_run.h"

namespace helvarin::study {

// An input the analysis cannot draw from: the box it belongs to and why, in Japanese.
struct InputProblem {
    int box = 0;
    std::string reason;
};

// The texts read once as the main window reads them, and the cell checked against the exact
// solution's domain: the values, or the first problem found.
struct InputReading {
    quantities::InputValues values{};
    std::optional<InputProblem> problem;
};
InputReading read_inputs(const quantities::ParameterTexts& texts);

// The exact solution's cell of seven input values.
exact::DiodeCell cell_of(const quantities::InputValues& values);

// A run may accept millions of points; the analysis keeps the first ones.
inline constexpr std::size_t kMaxGridPoints = 200000;

// Everything the analysis shows of one cell.
struct CellAnalysis {
    quantities::InputValues inputs{};
    double light = quantities::kReferenceLight;  // W/m², which η is reckoned against
    exact::DiodeCell cell;
    exact::Figures figures;
    // The voltages the cell's own view spans: a little below 0 V to a little past Voc.
    double from = 0, to = 0;
    // The exact curve over the cell's span and the main window's fixed range together, so that
    // either range finds its points: dense where it bends, for the linear views; and the lit
    // and the dark cell's curves equally spaced in voltage, for the logarithmic view, where
    // the currents far below the curve's span bend too.
    std::vector<exact::CurvePoint> curve, log_curve, dark_curve;
    // The main window's "Go!" for the same values. After a fault every box's reason says where
    // the run stopped, since the boxes then show the figures of that moment.
    GridRun grid;
};

// Which exact curves an analysis draws: all three, or only `curve`, for a view that shows no
// logarithmic chart and wants each step quick.
enum class Curves { All, Linear };

// The exact curves and figures and one grid run, for values that read_inputs accepted, of the
// cell seen at `light` [W/m²]: the values are those of the cell there (conditions::translate).
CellAnalysis analyse_cell(const quantities::InputValues& values,
                          double light = quantities::kReferenceLight, Curves curves = Curves::All);
// The same without the grid run, for a cell drawn beside another one.
CellAnalysis analyse_curves(const quantities::InputValues& values,
                            double light = quantities::kReferenceLight,
                            Curves curves = Curves::All);

}  // namespace helvarin::study
