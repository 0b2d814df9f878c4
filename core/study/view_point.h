#pragma once

#include <array>
#include <optional>

#include "exact/exact_solution.h"

namespace helvarin::study {

// The analysis's three views of a curve: I–V, P–V and |I|–V on a logarithmic axis.
enum class CurveView { CurrentVoltage, PowerVoltage, SemiLog };

struct ViewPoint {
    double x, y;
};

// A point of a curve, volts and amperes, in the units of the view: I in mA in the chosen sign
// (`generator_sign`: positive while the cell delivers power), P = −V·I in mW, |I| in mA on the
// logarithmic axis, which has no place for a zero current.
std::optional<ViewPoint> view_point(CurveView view, bool generator_sign, double V, double I);

// The dark diode's line I0·exp(V/a) in mA from `from` to `to`, straight on the logarithmic axis:
// its two ends, or none for a cell without saturation current.
std::optional<std::array<ViewPoint, 2>> diode_line(const exact::DiodeCell& cell, double from,
                                                   double to);

}  // namespace helvarin::study
