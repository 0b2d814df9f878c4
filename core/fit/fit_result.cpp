/*
 * Turns the solver's unknowns into reported values with standard errors, and the misses of the
 * measured points into residuals and their RMS. set_estimates fills the cell, its estimates and
 * the inputs per area, while set_residuals fills the residuals and the RMS. Both write into a
 * Result the caller owns, and neither reads what the other wrote.
 */
#include "fit/fit_result.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace helvarin::fit {

void set_estimates(Result& result, const Unknowns& x, const Scales& scales,
                   const std::vector<double>& errors, double area) {
    result.cell = cell_from_unknowns(x.data(), scales);
    // An error of a logarithmic unknown is a relative one, so its factor is the value itself: 0.1
    // on kLogI0 becomes 10 % of I0. An empty `errors` is never indexed and gives NaN.
    const auto error = [&](Unknown k, double factor) {
        return errors.empty() ? NAN : errors[k] * factor;
    };
    const exact::DiodeCell& c = result.cell;
    result.IL = {c.IL, error(kIL, scales.current * scales.translation.IL)};
    result.I0 = {c.I0, error(kLogI0, c.I0)};
    result.a = {c.a, error(kN, scales.unit_a * scales.translation.a)};
    result.Rs = {c.Rs, error(kLogRs, c.Rs)};
    result.Rsh = {c.Rsh, error(kLogRsh, c.Rsh)};
    result.inputs = {{result.IL.value / area, result.IL.error / area},
                     {result.I0.value / area, result.I0.error / area},
                     {x[kN], error(kN, 1)},
                     result.Rs,
                     result.Rsh};
}

std::vector<std::vector<double>> set_residuals(Result& result, const std::vector<Curve>& curves,
                                               const std::vector<exact::DiodeCell>& cells,
                                               const std::vector<Scales>& scales) {
    double squares = 0;
    std::size_t count = 0;
    std::vector<std::vector<double>> ordered;
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const Curve& curve = curves[k];
        const auto misses = point_misses(cells[k], curve, scales[k]);
        std::vector<double> residuals(curve.size());
        for (std::size_t i = 0; i < curve.size(); ++i) {
            residuals[i] = misses[i].miss;
            squares += residuals[i] * residuals[i];
        }
        count += curve.size();
        std::vector<std::size_t> order(curve.size());
        std::iota(order.begin(), order.end(), 0);
        // Points of equal voltage keep their measured order, so the sequence of signs does not
        // depend on the sort.
        std::stable_sort(order.begin(), order.end(),
                         [&](auto a, auto b) { return curve[a].V < curve[b].V; });
        std::vector<double> in_order;
        for (auto i : order) in_order.push_back(residuals[i]);
        ordered.push_back(std::move(in_order));
        // Appended, not assigned: a second call on the same Result would add to the residuals of
        // the first, while the RMS would cover the second alone.
        result.residuals.push_back(std::move(residuals));
    }
    // Points are pooled over the curves, so a curve of 200 points weighs twice as much as one of
    // 100.
    result.rms = std::sqrt(squares / count);
    return ordered;
}

}  // namespace helvarin::fit
