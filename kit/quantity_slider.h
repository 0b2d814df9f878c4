#pragma once

#include <cmath>

#include "quantities/slider_scale.h"

class QSlider;

namespace helvarin::kit {

// The steps of a slider along a quantity's range.
inline constexpr int kSliderSteps = 1000;

// Gives `slider` the steps of a quantity's range, a page a twentieth of it.
void setQuantitySteps(QSlider* slider);

// The slider position nearest to `value`, and the value at a position.
template <class Quantity>
int sliderPosition(const Quantity& q, double value) {
    return static_cast<int>(std::lround(quantities::slider_fraction(q, value) * kSliderSteps));
}
template <class Quantity>
double sliderValue(const Quantity& q, int position) {
    return quantities::slider_value(q, static_cast<double>(position) / kSliderSteps);
}

}  // namespace helvarin::kit
