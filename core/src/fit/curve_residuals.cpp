/*
 * Measures how far a diode cell's curve lies from given points, with analytic derivatives, as a
 * Ceres cost function. The solver works on five scaled unknowns, which cell_of turns back into a
 * cell; Evaluate solves the curve at each point's voltage and takes the derivatives from
 * partials_at. point_misses gives unweighted misses for a finished cell.
 */
#include "curve_residuals.h"

#include <cmath>

namespace helvarin::fit {
namespace {

// The partial derivatives of F(I, V) = I0·(exp((V − Rs·I)/a) − 1) − IL + (V − Rs·I)/Rsh − I
// at a point of the curve.
struct Partials {
    double dI;    // ∂F/∂I, always negative
    double dV;    // ∂F/∂V
    Unknowns dx;  // ∂F/∂x for the scaled unknowns
};

Partials partials_at(const exact::DiodeCell& cell, const Scales& s, double V, double I) {
    const double Vd = V - cell.Rs * I;
    // Adding logarithms keeps large exponents in range: with I0 = 1e-13 and Vd/a = 720, exp(720)
    // alone overflows a double, while exp(720 − 29.9) is finite.
    const double diode = std::exp(std::log(cell.I0) + Vd / cell.a);  // I0·exp(Vd/a), no overflow
    const double g = diode / cell.a + 1 / cell.Rsh;                  // ∂F/∂Vd
    Partials p;
    p.dI = -1 - cell.Rs * g;
    p.dV = g;
    p.dx[kIL] = -s.current;
    // A logarithmic unknown brings its own value as chain-rule factor: for ln Rsh, −Vd/Rsh² · Rsh
    // = −Vd/Rsh.
    p.dx[kLogI0] = diode - cell.I0;
    p.dx[kN] = -diode * Vd / (cell.a * cell.a) * s.unit_a;
    p.dx[kLogRs] = -I * g * cell.Rs;
    p.dx[kLogRsh] = -Vd / cell.Rsh;
    return p;
}

}  // namespace

// I0, Rs and Rsh must be positive and finite, or their logarithms are not finite; the order must
// match the indexes cell_of reads.
Unknowns unknowns_of(const exact::DiodeCell& cell, const Scales& s) {
    return {cell.IL / s.current, std::log(cell.I0 / s.current), cell.a / s.unit_a,
            std::log(cell.Rs / s.resistance), std::log(cell.Rsh / s.resistance)};
}

exact::DiodeCell cell_of(const double* x, const Scales& s) {
    exact::DiodeCell cell;
    cell.IL = x[kIL] * s.current;
    cell.I0 = std::exp(x[kLogI0]) * s.current;
    cell.a = x[kN] * s.unit_a;
    cell.Rs = std::exp(x[kLogRs]) * s.resistance;
    cell.Rsh = std::exp(x[kLogRsh]) * s.resistance;
    return cell;
}

CurveResiduals::CurveResiduals(const Curve& points, const std::vector<double>& weights,
                               const Scales& scales)
    : points_(points), weights_(weights), scales_(scales) {
    set_num_residuals(static_cast<int>(points.size()));
    mutable_parameter_block_sizes()->push_back(5);
}

bool CurveResiduals::Evaluate(double const* const* parameters, double* residuals,
                              double** jacobians) const {
    const exact::DiodeCell cell = cell_of(parameters[0], scales_);
    // The exponentials keep I0, Rs and Rsh from going negative, but a can still reach zero or
    // below; false tells Ceres that this trial step cannot be evaluated.
    if (exact::domain_violation(cell)) return false;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const double I = exact::current_at(cell, points_[i].V);
        const double w = weights_[i] / scales_.current;
        residuals[i] = w * (I - points_[i].I);
        if (!std::isfinite(residuals[i])) return false;
        if (jacobians != nullptr && jacobians[0] != nullptr) {
            const Partials p = partials_at(cell, scales_, points_[i].V, I);
            for (int k = 0; k < 5; ++k) {
                // F stays 0 along the curve, so dI/dx = −(∂F/∂x)/(∂F/∂I); the divisor is at most
                // −1, as Rs and g are not negative.
                jacobians[0][i * 5 + k] = -w * p.dx[k] / p.dI;
                if (!std::isfinite(jacobians[0][i * 5 + k])) return false;
            }
        }
    }
    return true;
}

std::vector<PointMiss> point_misses(const exact::DiodeCell& cell, const Curve& points,
                                    const Scales& s) {
    std::vector<PointMiss> misses;
    misses.reserve(points.size());
    for (const auto& point : points) {
        const double I = exact::current_at(cell, point.V);
        const Partials p = partials_at(cell, s, point.V, I);
        misses.push_back({(I - point.I) / s.current, -p.dV / p.dI * s.voltage / s.current});
    }
    return misses;
}

}  // namespace helvarin::fit
