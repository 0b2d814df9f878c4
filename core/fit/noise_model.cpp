/*
 * Splits the variance of the misses into a current part and a voltage part by fitting a straight
 * line to squared miss against squared slope, then uses that model to weight steep points down.
 */
#include "fit/noise_model.h"

#include <algorithm>
#include <cmath>

namespace helvarin::fit {

NoiseModel noise_model(const std::vector<PointMiss>& misses) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const PointMiss& p : misses) {
        const double x = p.slope * p.slope, y = p.miss * p.miss;
        if (!std::isfinite(x)) continue;
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    if (n == 0 || sy == 0) return {};
    const double mean_square = sy / n;
    const double spread = sxx - sx * sx / n;
    NoiseModel model{mean_square, 0};
    if (spread > 0) {
        // Slope and intercept of the least-squares line. Squared slopes 0 and 4 with squared
        // misses 1 and 9 give 2 for the voltage and 1 for the current; noise_weights then returns
        // 1 and 1/3.
        model.voltage_variance = std::max(0.0, (sxy - sx * sy / n) / spread);
        model.current_variance = (sy - model.voltage_variance * sx) / n;
    }
    if (model.current_variance < 1e-3 * mean_square) {
        // Without this floor a zero or negative intercept would give zero or NaN weights. The
        // voltage part is then recomputed so that the modelled total still equals sy.
        model.current_variance = 1e-3 * mean_square;
        model.voltage_variance = std::max(0.0, (sy - n * model.current_variance) / sx);
    }
    return model;
}

std::vector<double> noise_weights(const NoiseModel& model, const std::vector<PointMiss>& misses) {
    std::vector<double> weights;
    weights.reserve(misses.size());
    for (const PointMiss& p : misses) {
        const double slope_squared = std::isfinite(p.slope) ? p.slope * p.slope : HUGE_VAL;
        weights.push_back(
            std::sqrt(model.current_variance /
                      (model.current_variance + model.voltage_variance * slope_squared)));
    }
    return weights;
}

}  // namespace helvarin::fit
