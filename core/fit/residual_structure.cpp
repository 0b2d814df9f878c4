/*
 * Gathers sign runs and squared steps between neighbours in one pass per curve, then forms the z
 * score and the noise once from the pooled sums.
 */
#include "fit/residual_structure.h"

#include <cmath>

namespace helvarin::fit {

ResidualStructure residual_structure(const std::vector<std::vector<double>>& ordered_residuals) {
    ResidualStructure s;
    double variance = 0, squared_steps = 0;
    long steps = 0;
    for (const auto& r : ordered_residuals) {
        double above = 0, below = 0, runs = 0;
        for (std::size_t i = 0; i < r.size(); ++i) {
            (r[i] > 0 ? above : below) += 1;
            if (i == 0 || (r[i] > 0) != (r[i - 1] > 0)) runs += 1;
            if (i > 0) {
                squared_steps += (r[i] - r[i - 1]) * (r[i] - r[i - 1]);
                ++steps;
            }
        }
        const double n = above + below;
        // A lone residual would divide by n − 1 = 0 below.
        if (n < 2) continue;
        const double mean = 2 * above * below / n + 1;
        s.runs += runs;
        s.expected_runs += mean;
        // With 3 above and 2 below, mean is 3.4 and this adds 2.4 · 1.4 / 4 = 0.84; residuals of
        // one sign give mean 1 and add nothing.
        variance += (mean - 1) * (mean - 2) / (n - 1);
    }
    s.runs_z = variance > 0 ? (s.runs - s.expected_runs) / std::sqrt(variance) : 0;
    s.noise = steps > 0 ? std::sqrt(squared_steps / (2.0 * steps)) : 0;
    return s;
}

}  // namespace helvarin::fit
