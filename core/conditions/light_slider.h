#pragma once

#include <array>

#include "quantities/quantities.h"
#include "quantities/slider_scale.h"

namespace helvarin::conditions {

// The light's slider, logarithmic from 1 to 2000 W/m², marked at 100, 500 and 1000 W/m²; a
// mark's position gives the mark itself, so that the slider reaches 1000 W/m² exactly.
inline constexpr std::array<double, 3> kLightMarks = {100, 500, 1000};

inline int light_slider_position(double light) {
    return quantities::slider_position(quantities::quantity(quantities::Condition::Light), light);
}

inline double light_at_slider_position(int position) {
    for (const double mark : kLightMarks) {
        if (position == light_slider_position(mark)) return mark;
    }
    return quantities::slider_position_value(quantities::quantity(quantities::Condition::Light),
                                             position);
}

}  // namespace helvarin::conditions
