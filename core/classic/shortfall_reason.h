#pragma once

#include <array>
#include <optional>
#include <string>

#include "exact/exact_solution.h"
#include "quantities/quantities.h"

namespace helvarin {

// What a reason may cite: which figures the grid left undetermined, and the exact figures of
// the same cell (null when the cell lies outside the exact solution's domain).
struct ReasonFacts {
    const std::array<std::optional<Shortfall>, kResultBoxes>& shortfalls;
    const exact::Figures* exact;
};

// Why the grid could not give the figure in `box`, for a student: what the grid met, then the
// exact figure where there is one.
std::string shortfall_reason(ResultBox box, Shortfall cause, const ReasonFacts& facts);

}  // namespace helvarin
