#pragma once

#include "quantities/slider_scale.h"

class QSlider;

namespace helvarin::kit {

// The steps of a slider along a quantity's range.
using quantities::kSliderSteps;

// Gives `slider` the steps of a quantity's range, a page a twentieth of it.
void setQuantitySteps(QSlider* slider);

// The slider position nearest to `value`, and the value at a position.
template <class Quantity>
int sliderPosition(const Quantity& q, double value) {
    return quantities::slider_position(q, value);
}
template <class Quantity>
double sliderValue(const Quantity& q, int position) {
    return quantities::slider_position_value(q, position);
}

}  // namespace helvarin::kit
