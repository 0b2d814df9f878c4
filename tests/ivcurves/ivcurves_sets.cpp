/*
 * Loads the curve sets with the parameters they were made from and scores fits against them.
 * load_test_set fills a TestSet, cell_of turns true parameters into a cell, and the two scores
 * compare a fitted cell with the truth, one by points on the curves and the other by parameters.
 */
#include "ivcurves_sets.h"

#include <cmath>
#include <stdexcept>

namespace helvarin::ivcurves {
namespace {

// Where the exact curve meets the line I = slope·V, by bisection: I(V) − slope·V rises with V.
double ray_crossing(const exact::DiodeCell& cell, double slope, double to) {
    double lo = 0, hi = to;
    while (exact::current_at(cell, hi) - slope * hi < 0) hi *= 2;
    // The difference stays negative at lo and not negative at hi, and halving goes on until no
    // double lies between them, so no tolerance is needed.
    for (;;) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi) {
            return exact::current_at(cell, hi) - slope * hi == 0 ? hi : mid;
        }
        (exact::current_at(cell, mid) - slope * mid < 0 ? lo : hi) = mid;
    }
}

}  // namespace

TestSet load_test_set(const std::string& name) {
    const auto curves =
        measurement::read_ivcurves_file(std::string(HELVARIN_IVCURVES_DIR) + "/" + name + ".json");
    TestSet set;
    set.name = name;
    for (const auto& c : curves) {
        if (!c.parameters) throw std::runtime_error(name + ": a curve without its parameters");
        fit::Curve curve;
        for (const auto& p : c.points) curve.push_back({p.V, p.I});
        set.curves.push_back(std::move(curve));
        set.truth.push_back(*c.parameters);
        // The set has one cell count and temperature, so the last curve's stand; a curve without a
        // temperature keeps the value before it.
        set.cells = c.cells_in_series;
        set.temperature = c.temperature.value_or(set.temperature);
    }
    return set;
}

double ideality_of(double a, int cells) {
    // kT/q is about 0.02569 V at this T, so 72 cells with a = 1.85 V give n ≈ 1.
    constexpr double k = 1.380649e-23, q = 1.602176634e-19, T = 298.15;
    return a / (cells * k * T / q);
}

exact::DiodeCell cell_of(const TestSet& set, const TrueParameters& p) {
    return measurement::ivcurves_cell(p, set.cells, set.temperature);
}

double curve_score(const exact::DiodeCell& known, const exact::DiodeCell& fitted) {
    const double fitted_voc = exact::voltage_at(fitted, 0);
    const double known_voc = exact::voltage_at(known, 0);
    double score = 0;
    for (int k = 0; k < 10; ++k) {
        const double xp = k == 9 ? fitted_voc : fitted_voc * k / 9;
        const double yp = k == 9 ? 0 : exact::current_at(fitted, xp);
        // At 0 V the ray is vertical and has no finite slope, so the curves are compared at 0 V
        // itself.
        const double x = xp == 0 ? 0 : ray_crossing(known, yp / xp, known_voc);
        const double y = exact::current_at(known, x);
        // A zero coordinate of the known point adds nothing, as its relative miss would divide by
        // zero.
        const double dx = x != 0 ? (xp - x) / x : 0;
        const double dy = y != 0 ? (yp - y) / y : 0;
        score += std::sqrt(dx * dx + dy * dy);
    }
    return score;
}

double parameter_score(const TestSet& set, const exact::DiodeCell& fitted) {
    const TrueParameters& t = set.truth.front();
    const auto miss = [](double truth, double value) { return std::abs(value - truth) / truth; };
    return miss(t.photocurrent, fitted.IL) + miss(t.saturation_current, fitted.I0) +
           miss(t.resistance_series, fitted.Rs) + miss(t.resistance_shunt, fitted.Rsh) +
           miss(t.n, ideality_of(fitted.a, set.cells));
}

}  // namespace helvarin::ivcurves
