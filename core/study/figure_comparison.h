#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "quantities/quantities.h"
#include "study/cell_analysis.h"

namespace helvarin::study {

// One figure exact and as the grid found it, in the result box's unit. A figure no cell can have
// (an η above 100 %) is no value: it is marked impossible instead.
struct FigureComparison {
    std::optional<double> exact;
    bool exact_impossible = false;
    std::optional<double> grid;  // the box's text read as the main window writes it
    bool grid_impossible = false;
    std::optional<double> difference;  // exact minus grid, where both are values
};

std::array<FigureComparison, quantities::kResultBoxes> compare_figures(
    const CellAnalysis& analysis);

// What a figures table shows in place of an impossible figure, short enough for its column, and
// why such a figure comes, in the chosen language.
std::string_view impossible_figure_note();
std::string_view impossible_figure_reason();

// The headers of a figures table: figure, unit, exact, grid, difference.
std::array<std::string_view, 5> figure_headers();

}  // namespace helvarin::study
