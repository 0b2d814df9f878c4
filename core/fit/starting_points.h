#pragma once

#include <vector>

#include "fit/curve_features.h"

namespace helvarin::fit {

// Cells to start the fit from, the most promising first. `unit_a` is a for n = 1 (k·T/q times
// the cells in series). For each ideality factor on a grid, Rsh comes from the slope at Isc,
// IL from Isc, I0 from Voc and Rs from the maximum power point; the factor whose curve follows
// the points best starts, the others are there for restarts.
std::vector<exact::DiodeCell> starting_points(const CurveFeatures& features, const Curve& pooled,
                                              double unit_a);

}  // namespace helvarin::fit
