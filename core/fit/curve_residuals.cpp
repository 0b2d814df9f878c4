/*
 * Converts between a diode cell and the five scaled unknowns, and measures how far the model's
 * current lies from the measured points. The solver's iterate becomes a cell, the cell gives
 * currents, and these give weighted residuals and their Jacobian. The same misses without weights,
 * paired with the local slope, feed the noise model that sets the next round's weights.
 */
#include "fit/curve_residuals.h"

#include <cmath>

namespace helvarin::fit {

// Inverse of cell_from_unknowns: a factor changed in one must change in the other. Rs = 0 yields
// −inf here; solve_from clamps the result before solving.
Unknowns unknowns_of(const exact::DiodeCell& cell, const Scales& s) {
    const Translation& t = s.translation;
    return {cell.IL / (s.current * t.IL), std::log(cell.I0 / (s.current * t.I0)),
            cell.a / (s.unit_a * t.a), std::log(cell.Rs / s.resistance),
            std::log(cell.Rsh / (s.resistance * t.Rsh))};
}

exact::DiodeCell cell_from_unknowns(const double* x, const Scales& s) {
    const Translation& t = s.translation;
    exact::DiodeCell cell;
    cell.IL = x[kIL] * s.current * t.IL;
    cell.I0 = std::exp(x[kLogI0]) * s.current * t.I0;
    cell.a = x[kN] * s.unit_a * t.a;
    cell.Rs = std::exp(x[kLogRs]) * s.resistance;
    cell.Rsh = std::exp(x[kLogRsh]) * s.resistance * t.Rsh;
    return cell;
}

// Points and weights are held by reference and must outlive this object; the scales are copied.
CurveResiduals::CurveResiduals(const Curve& points, const std::vector<double>& weights,
                               const Scales& scales)
    : points_(points), weights_(weights), scales_(scales) {
    set_num_residuals(static_cast<int>(points.size()));
    mutable_parameter_block_sizes()->push_back(5);
}

bool CurveResiduals::Evaluate(double const* const* parameters, double* residuals,
                              double** jacobians) const {
    const exact::DiodeCell cell = cell_from_unknowns(parameters[0], scales_);
    // False tells Ceres the evaluation failed, so a trial step out of the domain is rejected.
    if (exact::domain_violation(cell)) return false;
    const bool with_jacobian = jacobians != nullptr && jacobians[0] != nullptr;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const double w = weights_[i] / scales_.current;
        if (!with_jacobian) {
            residuals[i] = w * (exact::current_at(cell, points_[i].V) - points_[i].I);
            if (!std::isfinite(residuals[i])) return false;
            continue;
        }
        const exact::CurrentSensitivity d = exact::current_sensitivity_at(cell, points_[i].V);
        residuals[i] = w * (d.I - points_[i].I);
        double* row = jacobians[0] + i * 5;
        row[kIL] = w * d.dIL * scales_.current * scales_.translation.IL;
        // Chain rule: dI/d(ln I0) = I0·dI/dI0, and cell.I0 already contains the scale and
        // translation factors.
        row[kLogI0] = w * d.dI0 * cell.I0;
        row[kN] = w * d.da * scales_.unit_a * scales_.translation.a;
        row[kLogRs] = w * d.dRs * cell.Rs;
        row[kLogRsh] = w * d.dRsh * cell.Rsh;
        if (!std::isfinite(residuals[i])) return false;
        for (int k = 0; k < 5; ++k) {
            if (!std::isfinite(row[k])) return false;
        }
    }
    return true;
}

std::vector<PointMiss> point_misses(const exact::DiodeCell& cell, const Curve& points,
                                    const Scales& s) {
    std::vector<PointMiss> misses;
    misses.reserve(points.size());
    for (const auto& point : points) {
        const double miss = (exact::current_at(cell, point.V) - point.I) / s.current;
        // An infinite resistance gives slope 0. At 0.5 A/V, 0.6 V and 3 A, the stored slope is
        // 0.1.
        const double slope = 1 / exact::slope_resistance_at(cell, point.V);
        misses.push_back({miss, slope * s.voltage / s.current});
    }
    return misses;
}

}  // namespace helvarin::fit
