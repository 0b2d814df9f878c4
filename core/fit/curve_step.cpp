#include "fit/curve_step.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace helvarin::fit {
namespace {

// The mean delivered current (−I) in equal voltage bins from 0 to Voc; NaN in an empty bin.
std::vector<double> binned_current(const Curve& pooled, double Voc, int bins) {
    std::vector<double> sum(bins, 0), count(bins, 0);
    for (const auto& p : pooled) {
        if (p.V < 0 || p.V >= Voc) continue;
        const int k = static_cast<int>(p.V / Voc * bins);
        sum[k] -= p.I;
        count[k] += 1;
    }
    for (int k = 0; k < bins; ++k) sum[k] = count[k] > 0 ? sum[k] / count[k] : NAN;
    return sum;
}

// The typical point-to-point scatter: the median distance of a point from the middle of its
// neighbours, which the few points at a knee or a step hardly move.
double scatter(const Curve& pooled) {
    std::vector<double> off;
    for (std::size_t i = 1; i + 1 < pooled.size(); ++i) {
        off.push_back(std::abs(pooled[i].I - 0.5 * (pooled[i - 1].I + pooled[i + 1].I)));
    }
    if (off.empty()) return 0;
    std::nth_element(off.begin(), off.begin() + off.size() / 2, off.end());
    return off[off.size() / 2];
}

}  // namespace

std::optional<double> step_voltage(const Curve& pooled, const CurveFeatures& f) {
    constexpr int kBins = 25;
    // A fall of 2 % of Isc within two bins, and far beyond the scatter, the next three falling by
    // less than a quarter of it, and still a tenth of Isc left: a level after a drop, not the
    // last knee.
    const double Isc = -f.Isc;
    const double least = std::max(0.02 * Isc, 10 * scatter(pooled));
    const std::vector<double> J = binned_current(pooled, f.Voc, kBins);
    double largest = 0;
    std::optional<double> at;
    for (int k = 0; k + 5 < kBins; ++k) {
        const double fall = J[k] - J[k + 2], after = J[k + 2] - J[k + 5];
        if (!std::isfinite(fall) || !std::isfinite(after)) continue;
        if (fall >= least && after < 0.25 * fall && J[k + 5] > 0.1 * Isc && fall > largest) {
            largest = fall;
            at = (k + 1.5) * f.Voc / kBins;
        }
    }
    return at;
}

}  // namespace helvarin::fit
