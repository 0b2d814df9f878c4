#pragma once

#include "exact/exact_solution.h"

namespace helvarin::exact::detail {

// A point of the curve with the junction's small-signal conductance g = dI/dVd there, the
// diode's I0·exp(Vd/a)/a plus 1/Rsh; everything else about the slope follows from it.
struct OperatingPoint {
    long double V, I, g;
};

// The cell lies inside the domain: the cheap check that guards every evaluation.
bool in_domain(const DiodeCell& cell);

// The closed forms for one cell inside the domain, with the logarithms they share taken once,
// so that a curve or a search costs one Lambert W per point.
class Solver {
public:
    explicit Solver(const DiodeCell& cell);

    OperatingPoint at_voltage(long double V) const;
    OperatingPoint at_current(long double I) const;

    // dV/dI = Rs + 1/g; +inf on a flat stretch of the curve.
    long double slope_resistance(const OperatingPoint& p) const;
    // dI/dV and d²I/dV² at the point, for the search of the maximum power point.
    long double slope(const OperatingPoint& p) const;
    long double curvature(const OperatingPoint& p) const;

private:
    long double polish_current(long double V, long double I, long double g,
                               long double cancelled) const;
    long double polish_junction_voltage(long double I, long double Vd, long double g,
                                        long double cancelled) const;

    long double IL_, I0_, Rs_, a_;
    long double G_;  // 1/Rsh, 0 without a shunt
    long double c_;  // 1 + Rs/Rsh
    long double log_Rs_, log_I0_, log_a_, log_c_, log_Rsh_;
};

}  // namespace helvarin::exact::detail
