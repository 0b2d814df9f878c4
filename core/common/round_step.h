#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace helvarin::common {

// The smallest round step (1, 2 or 5 times a power of ten) not below `rough`, for axis ticks
// that read easily; `rough` must be positive and finite.
inline double round_step(double rough) {
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    double step = decade;
    for (double m : {2.0, 5.0, 10.0}) {
        if (step < rough) step = m * decade;
    }
    return step;
}

// An axis's ticks: whole multiples of a round step, and the decimals a label needs to show them.
struct RoundTicks {
    double step = 0;  // 0 for a range with no ticks
    int decimals = 0;
    std::vector<double> values;  // the multiples above `low` and not above `high`
};

// Ticks over a range cut into about `parts` steps; none for an empty or endless range.
inline RoundTicks round_ticks(double low, double high, int parts) {
    RoundTicks ticks;
    const double rough = (high - low) / parts;
    if (!(rough > 0) || !std::isfinite(rough)) return ticks;
    ticks.step = round_step(rough);
    ticks.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(ticks.step) + 1e-9)));
    for (double k = std::ceil(low / ticks.step); k * ticks.step <= high; ++k) {
        if (k * ticks.step > low) ticks.values.push_back(k * ticks.step);
    }
    return ticks;
}

}  // namespace helvarin::common
