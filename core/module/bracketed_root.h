#pragma once

#include <cmath>

namespace helvarin::module {

// The root of a non-increasing function f on [lo, hi], f(lo) ≥ 0 ≥ f(hi): Newton steps from x
// while they stay inside the shrinking bracket and halve it at least as fast as bisection would,
// bisection otherwise. It ends for every function, even one that jumps, is infinite or NaN (taken
// as positive) at a point, because the bracket keeps every step and shrinks to adjacent doubles.
// `f(x, slope)` returns f(x) and stores f'(x) in slope; x, the first point, may be an end. It
// stops once a step is within `relative`·|x| + `absolute`.
template <class F>
double bracketed_root(F&& f, double lo, double hi, double x, double relative, double absolute) {
    if (!(lo < hi)) return lo;
    if (!(x >= lo && x <= hi)) x = lo + 0.5 * (hi - lo);
    double last_step = hi - lo;
    for (int iteration = 0; iteration < 2200; ++iteration) {
        double slope = 0;
        const double value = f(x, slope);
        if (value == 0) return x;
        if (value < 0) {
            hi = x;
        } else {
            lo = x;
        }
        double next = x - value / slope;
        if (next == x && std::isfinite(slope)) return x;  // a step below the last bit
        if (!(next > lo && next < hi) || next == x || std::fabs(next - x) > 0.5 * last_step) {
            next = lo + 0.5 * (hi - lo);
            if (next <= lo || next >= hi) return x;
        }
        last_step = std::fabs(next - x);
        x = next;
        const double tolerance = relative * std::fabs(x) + absolute;
        if (last_step <= tolerance || hi - lo <= tolerance) return x;
    }
    return x;
}

}  // namespace helvarin::module
