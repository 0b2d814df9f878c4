#pragma once

#include <string>
#include <vector>

#include "fit/fit.h"

namespace helvarin::fit {

// The curves with at most about `most` points in all: each curve denser than its share keeps
// points evenly spaced by index, its first and last among them, every curve thinned by the same
// ratio (and none below a few dozen points). Curves within `most` come back as they are.
//
// By index rather than by arc length: a least-squares fit weighs each part of the curve by how
// many points the tracer took there, and points taken evenly by index keep that weighting, so
// the thinned fit estimates what the full one does, with wider errors. Points evenly spread
// along the arc would crowd the knee and move the estimate.
std::vector<Curve> thinned_curves(const std::vector<Curve>& curves, std::size_t most);

// The points in all.
std::size_t point_count(const std::vector<Curve>& curves);

// The warning of a fit that used `used` of the `given` points.
std::string thinning_note(std::size_t used, std::size_t given);

}  // namespace helvarin::fit
