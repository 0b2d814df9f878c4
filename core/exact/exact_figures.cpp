#include "exact/exact_solution.h"

#include <cmath>
#include <optional>

#include "exact/exact_solver.h"

namespace helvarin::exact {

namespace {

using detail::OperatingPoint;
using detail::Solver;

// A figure as a double, absent when it leaves the double range: beyond it, or so small that it
// would read as an exact zero (a zero Pmax beside a positive FF).
std::optional<double> representable(long double x) {
    const double stored = static_cast<double>(x);
    if (!std::isfinite(stored) || (stored == 0 && x != 0)) return std::nullopt;
    return stored;
}

long double power(const OperatingPoint& p) { return -p.V * p.I; }

// dP/dV = −(I + V·dI/dV). The curve is convex (d²I/dV² ≥ 0), so h = I + V·dI/dV rises with
// V wherever V ≥ 0 and its zero between `lo` (h < 0) and `hi` (h > 0) is found by Newton's
// method, kept inside the bracket by bisection.
OperatingPoint power_maximum(const Solver& solver, long double lo, long double hi, long double V) {
    OperatingPoint p = solver.at_voltage(V);
    for (int i = 0; i < 200; ++i) {
        const long double dI = solver.slope(p);
        const long double h = p.I + p.V * dI;
        const long double dh = 2 * dI + p.V * solver.curvature(p);
        if (h < 0) {
            lo = p.V;
        } else if (h > 0) {
            hi = p.V;
        } else {
            break;
        }
        long double next = p.V - h / dh;
        if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
        const long double step = next - p.V;
        if (next == p.V || hi - lo <= 1e-19L * fabsl(hi)) break;
        p = solver.at_voltage(next);
        if (fabsl(step) <= 1e-16L * fabsl(next)) break;
    }
    return p;
}

// With a negative photocurrent the power is delivered between Voc < 0 and 0, where the curve's
// convexity no longer makes the power single-peaked: wherever h turns from negative to positive
// between two points of a grid over the interval a maximum is searched, and the largest kept.
OperatingPoint power_maximum_reverse(const Solver& solver, long double Voc) {
    constexpr int kSamples = 64;
    OperatingPoint best{0, 0, 0};
    long double prev_V = Voc, prev_h = -1;
    for (int k = 1; k <= kSamples; ++k) {
        const long double V = Voc * (kSamples - k) / kSamples;
        const OperatingPoint p = solver.at_voltage(V);
        const long double h = p.I + p.V * solver.slope(p);
        if (prev_h < 0 && h >= 0) {
            const OperatingPoint m = power_maximum(solver, prev_V, V, prev_V + (V - prev_V) / 2);
            if (power(m) > power(best)) best = m;
        }
        prev_V = V;
        prev_h = h;
    }
    return best;
}

}  // namespace

Figures exact_figures(const DiodeCell& cell, double area, double light) {
    Figures f;
    if (!detail::in_domain(cell)) return f;
    const Solver solver(cell);
    const OperatingPoint sc = solver.at_voltage(0);
    f.Isc = representable(sc.I);
    f.Rsc = representable(solver.slope_resistance(sc));

    const OperatingPoint oc = solver.at_current(0);
    f.Voc = representable(oc.V);
    if (!f.Voc) return f;
    f.Roc = representable(solver.slope_resistance(oc));
    if (oc.V == 0 || sc.I == 0) return f;

    OperatingPoint mpp;
    if (oc.V > 0) {
        // The classic estimate Voc − a·ln(1 + Voc/a) lies inside (0, Voc) and near the
        // maximum of an exponential cell; Newton's method corrects it for the others.
        const long double guess = oc.V - cell.a * log1pl(oc.V / cell.a);
        mpp = power_maximum(solver, 0, oc.V, guess);
    } else {
        mpp = power_maximum_reverse(solver, oc.V);
    }
    const long double Pmax = power(mpp);
    if (!(Pmax > 0)) return f;
    f.Pmax = representable(Pmax);
    f.Vmax = representable(mpp.V);
    f.Imax = representable(mpp.I);
    f.FF = representable(Pmax / fabsl(sc.I * oc.V));
    // the power density in extended precision: the reference light's is then 0.1L itself
    const long double incident = static_cast<long double>(light) / 10000 * area;
    if (area > 0 && std::isfinite(area)) f.Eta = representable(Pmax / incident);
    if (!f.Pmax || !f.Vmax || !f.Imax) f.Pmax = f.Vmax = f.Imax = f.FF = f.Eta = std::nullopt;
    return f;
}

}  // namespace helvarin::exact
