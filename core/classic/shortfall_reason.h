#pragma once

#include <array>
#include <optional>
#include <string>

#include "exact/exact_solution.h"
#include "quantities/quantities.h"

namespace helvarin::classic {

// The grid's Voc and the voltages from the first to the last accepted point within ±0.1 mA.
struct VocBand {
    double voc = 0, low = 0, high = 0;
};

// What a reason may cite: which figures the grid left undetermined, the exact figures of the
// same cell (null when the cell lies outside the exact solution's domain) and the Voc band.
struct ReasonFacts {
    const std::array<std::optional<quantities::Shortfall>, quantities::kResultBoxes>& shortfalls;
    const exact::Figures* exact;
    VocBand band;
};

// Why the grid could not give the figure in `box`, for a student: what the grid met, then the
// exact figure where there is one.
std::string shortfall_reason(quantities::ResultBox box, quantities::Shortfall cause,
                             const ReasonFacts& facts);

}  // namespace helvarin::classic
