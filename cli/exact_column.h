#pragma once

#include <array>
#include <optional>
#include <string>

#include "classic/calculation_state.h"
#include "classic/run.h"

namespace helvarin_scan {

// The exact figures of a cell in the result boxes' units (V, mA, mW, V, mA, —, %, Ω, Ω), each
// absent where the figure does not exist; or why the cell lies outside the exact solution. η is
// reckoned against the light [W/m²] the cell is seen at.
struct ExactColumn {
    std::optional<std::string> outside;
    std::array<std::optional<double>, helvarin::quantities::kResultBoxes> figures;
};

ExactColumn exact_column(const helvarin::classic::CalculationState& cell, double light);

}  // namespace helvarin_scan
