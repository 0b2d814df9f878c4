#pragma once

#include <cmath>

namespace helvarin {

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

}  // namespace helvarin
