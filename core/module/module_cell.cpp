#include "module/module_cell.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "module/bracketed_root.h"
#include "text/translate.h"

namespace helvarin::module {

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}

std::optional<Problem> cell_problem(const ModuleCell& m) {
    const exact::DiodeCell& c = m.cell;
    if (auto violation = exact::domain_violation(c)) return Problem{"cell", *violation};
    if (c.IL < 0)
        return Problem{"cell.Jph", std::string(text::translate("module", "光電流が負です。"))};
    if (c.I0 == 0 && std::isinf(c.Rsh)) {
        return Problem{"cell",
                       std::string(text::translate(
                           "module", "飽和電流が 0 で並列抵抗もなく、電流が電圧によりません。"))};
    }
    const Breakdown& b = m.breakdown;
    if (!std::isfinite(b.factor) || b.factor < 0) {
        return Problem{"breakdown.factor", std::string(text::translate(
                                               "module", "降伏の係数は 0 以上の有限の数です。"))};
    }
    if (!std::isfinite(b.voltage) || !(b.voltage < 0)) {
        return Problem{"breakdown.voltage",
                       std::string(text::translate("module", "降伏電圧は負の有限の数です。"))};
    }
    if (!std::isfinite(b.exponent) || !(b.exponent > 0)) {
        return Problem{"breakdown.exponent",
                       std::string(text::translate("module", "降伏の指数は正の有限の数です。"))};
    }
    return std::nullopt;
}

CellCurve::CellCurve(const ModuleCell& m, double light)
    : IL_(m.cell.IL * light),
      I0_(m.cell.I0),
      a_(m.cell.a),
      Rs_(m.cell.Rs),
      G_(std::isinf(m.cell.Rsh) ? 0.0 : 1.0 / m.cell.Rsh),
      b_(G_ > 0 ? m.breakdown.factor : 0.0),
      Vbr_(m.breakdown.voltage),
      m_(m.breakdown.exponent),
      inverse_a_(1 / a_),
      I0_over_a_(I0_ / a_),
      inverse_Vbr_(1 / Vbr_) {}

double CellCurve::current(double vd, double& slope) const {
    const double x = vd * inverse_a_;
    const double e = std::exp(x);
    // expm1 only where exp(x) − 1 would cancel: one exponential is most of a cell's cost
    double i = IL_ - I0_ * (std::fabs(x) < 0.5 ? std::expm1(x) : e - 1) - G_ * vd;
    slope = -I0_over_a_ * e - G_;
    if (b_ > 0) {
        const double r = vd * inverse_Vbr_, u = 1 - r;
        const double shunt_power = G_ * b_ * std::pow(u, -m_);
        i -= shunt_power * vd;
        slope -= shunt_power * (1 + m_ * r / u);
    }
    return i;
}

// The diode's d²i/dvd² is its slope over a: in forward bias, where it outweighs the shunt's and
// the breakdown's, d²vd/di² = −i''/i'³ follows from the slope alone.
CellAtCurrent CellCurve::at(double vd, double i, double slope) const {
    const double dvd_di = 1 / slope;
    const double curvature = vd > 0 ? (-slope - G_) * inverse_a_ * dvd_di * dvd_di * dvd_di : 0;
    return {vd, vd - Rs_ * i, dvd_di - Rs_, std::isfinite(curvature) ? curvature : 0};
}

// The bracket follows from the terms' signs: for vd ≥ 0 each of the diode's and the shunt's
// currents alone bounds the root from above; for vd < 0 each alone, and the breakdown term
// once it exceeds the whole excess current, bounds it from below.
CellAtCurrent CellCurve::at_current(double i, double guess) const {
    const double excess = IL_ - i;
    double lo = 0, hi = 0;
    if (excess == 0) {
        double slope = 0;
        current(0, slope);
        return at(0, i, slope);
    }
    if (G_ == 0) {
        // Only the diode: its voltage in closed form, none beyond IL·L + I0.
        const double ratio = excess / I0_;
        if (!(ratio > -1)) return {-kInfinity, -kInfinity, 0, 0};
        const double vd = a_ * std::log1p(ratio);
        double slope = 0;
        current(vd, slope);
        return at(vd, i, slope);
    }
    // A guess inside the shunt's (and the breakdown voltage's) bound needs no tighter bracket:
    // Newton's steps from it stay close, and the logarithms and powers of the tight bounds cost
    // as much as a step.
    if (excess > 0) {
        hi = std::min(excess / G_, std::numeric_limits<double>::max());
        if (guess > 0 && guess < hi) return solve(i, 0, hi, guess);
        hi = kInfinity;
        if (I0_ > 0) {
            const double ratio = excess / I0_;
            hi = a_ * (std::isinf(ratio) ? std::log(excess) - std::log(I0_) : std::log1p(ratio));
        }
        if (G_ > 0) hi = std::min(hi, excess / G_);
        hi = std::min(hi, std::numeric_limits<double>::max());
        if (!(guess > 0 && guess < hi)) guess = hi;
    } else {
        const double floor = b_ > 0 ? Vbr_ : -kInfinity;
        // a shunt so weak that excess / G overflows leaves no finite bound here
        lo = std::max(floor, excess / G_);
        if (guess < 0 && guess > lo && std::isfinite(lo)) return solve(i, lo, 0, guess);
        lo = -kInfinity;
        if (I0_ > 0 && -excess < I0_) {
            const double vd = a_ * std::log1p(excess / I0_);
            if (vd > floor) lo = vd;
        }
        if (G_ > 0 && excess / G_ > floor) lo = std::max(lo, excess / G_);
        if (b_ > 0) {
            const double u = std::min(0.5, std::pow(2 * -excess / (G_ * -Vbr_ * b_), -1 / m_));
            lo = std::max(lo, Vbr_ * (1 - u));
        }
        if (std::isinf(lo)) return {-kInfinity, -kInfinity, 0, 0};
        if (!(guess < 0 && guess > lo)) guess = lo;
    }
    return solve(i, lo, hi, guess);
}

// In forward bias the current is smooth with |i''/i'| below about 1/a, so a Newton step of
// 3e-8·a leaves an error below (3e-8·a)²/(2a) = 4.5e-16·a, a tenth of the last bit of a working
// forward voltage (about 20·a): the search ends one step earlier than a tolerance of 1e-15
// would. In reverse bias the breakdown asymptote gives no such bound.
CellAtCurrent CellCurve::solve(double i, double lo, double hi, double guess) const {
    // dv/di from the last point evaluated, at most one converged step from the root
    double last_slope = 0;
    const bool forward = lo >= 0;
    const double vd = bracketed_root(
        [&](double x, double& slope) {
            const double f = current(x, slope) - i;
            last_slope = slope;
            return f;
        },
        lo, hi, guess, forward ? 0 : 1e-15, (forward ? 3e-8 : 1e-15) * a_);
    return at(vd, i, last_slope);
}

}  // namespace helvarin::module
