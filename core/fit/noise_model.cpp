#include "fit/noise_model.h"

#include <algorithm>
#include <cmath>

namespace helvarin::fit {

namespace {

// Each miss less the mean miss of its `width` nearest neighbours on either side.
std::vector<double> departures(const std::vector<PointMiss>& misses, std::size_t width) {
    std::vector<double> sums(misses.size() + 1, 0);
    for (std::size_t i = 0; i < misses.size(); ++i) sums[i + 1] = sums[i] + misses[i].miss;
    std::vector<double> out(misses.size());
    for (std::size_t i = 0; i < misses.size(); ++i) {
        const std::size_t from = i > width ? i - width : 0;
        const std::size_t to = std::min(misses.size(), i + width + 1);
        const double others = sums[to] - sums[from] - misses[i].miss;
        out[i] = misses[i].miss - others / static_cast<double>(to - from - 1);
    }
    return out;
}

}  // namespace

NoiseModel noise_model(const std::vector<PointMiss>& misses, int curves) {
    if (curves < 2 || misses.size() < 3) return {};
    const std::vector<double> scatter =
        departures(misses, std::max<std::size_t>(1, static_cast<std::size_t>(curves) / 2));
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < misses.size(); ++i) {
        const double x = misses[i].slope * misses[i].slope, y = scatter[i] * scatter[i];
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
        model.voltage_variance = std::max(0.0, (sxy - sx * sy / n) / spread);
        model.current_variance = (sy - model.voltage_variance * sx) / n;
    }
    if (model.current_variance < 1e-3 * mean_square) {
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
