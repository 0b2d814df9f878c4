#pragma once

#include "helvarin/exact_solution.h"

namespace helvarin::exact::detail {

// A point of the curve with the junction's small-signal conductance g = dI/dVd there, the
// diode's I0·exp(Vd/a)/a plus 1/Rsh; everything else about the slope follows from it.
struct OperatingPoint {
    long double V, I, g;
};

// The cell lies inside the domain: the cheap check that guards every evaluation.
bool in_domain(const DiodeCell& cell);

OperatingPoint at_voltage(const DiodeCell& cell, long double V);
OperatingPoint at_current(const DiodeCell& cell, long double I);

// dV/dI = Rs + 1/g; +inf on a flat stretch of the curve.
long double slope_resistance(const DiodeCell& cell, const OperatingPoint& p);
// dI/dV and d²I/dV² at the point, for the search of the maximum power point.
long double slope(const DiodeCell& cell, const OperatingPoint& p);
long double curvature(const DiodeCell& cell, const OperatingPoint& p);

}  // namespace helvarin::exact::detail
