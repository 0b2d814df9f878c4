#pragma once

#include <optional>

#include "fit/curve_features.h"

namespace helvarin::fit {

// The voltage of a step in a curve: the current delivered falls and then stays level again
// before the last knee, as when a bypass diode opens around shaded or mismatched cells. A single
// diode's current only ever falls faster as the voltage rises. Nothing when there is no step.
std::optional<double> step_voltage(const Curve& pooled, const CurveFeatures& features);

}  // namespace helvarin::fit
