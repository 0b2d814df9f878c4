#pragma once

#include <algorithm>
#include <cmath>

namespace helvarin::quantities {

// Where a value lies along a quantity's slider range, as a fraction from 0 (its low end) to 1 (its
// high end), on a logarithmic scale where the quantity asks for one. `Quantity` is a row of the
// quantities table: it has slider_low, slider_high and slider_logarithmic.
template <class Quantity>
double slider_value(const Quantity& q, double fraction) {
    const double low = q.slider_low, high = q.slider_high;
    if (q.slider_logarithmic) return low * std::pow(high / low, fraction);
    return low + (high - low) * fraction;
}

// The fraction of the range at which `value` lies, held to the range; a value that lies nowhere on
// it (zero or less on a logarithmic scale) gives the low end.
template <class Quantity>
double slider_fraction(const Quantity& q, double value) {
    const double low = q.slider_low, high = q.slider_high;
    double t = q.slider_logarithmic ? (value > 0 ? std::log(value / low) / std::log(high / low) : 0)
                                    : (value - low) / (high - low);
    if (!std::isfinite(t)) t = 0;
    return std::clamp(t, 0.0, 1.0);
}

// The steps of a slider along a quantity's range, the position nearest to `value`, and the value
// at a position.
inline constexpr int kSliderSteps = 1000;
template <class Quantity>
int slider_position(const Quantity& q, double value) {
    return static_cast<int>(std::lround(slider_fraction(q, value) * kSliderSteps));
}
template <class Quantity>
double slider_position_value(const Quantity& q, int position) {
    return slider_value(q, static_cast<double>(position) / kSliderSteps);
}

}  // namespace helvarin::quantities
