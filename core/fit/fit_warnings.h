#pragma once

#include <string>
#include <vector>

#include "fit/curve_residuals.h"
#include "fit/residual_structure.h"

namespace helvarin::fit {

// The residual RMS, relative to |Isc|, below which no tracer can tell misfit from rounding.
inline constexpr double kResolvedRms = 1e-4;
// Residuals misfit the curve's shape when their sign changes less than this share of what
// chance gives (a tracer's correlated noise alone gives 35–45 %, the ivcurves case3 sets), or
// when their RMS exceeds this share of |Isc| and ten times the point-to-point noise.
inline constexpr double kFewRuns = 0.3;
inline constexpr double kLargeRms = 0.01;
// Scatter beyond this share of |Isc| leaves no value worth trusting, whatever its pattern.
inline constexpr double kScatteredRms = 0.05;

// Sentences for a student about what the fit cannot vouch for: unknowns that ended at a bound,
// values the data leave undetermined (relative standard error above 50 %, or no covariance at
// all), and a model that misses the curve's shape.
std::vector<std::string> fit_warnings(const Result& result, const std::vector<Unknown>& at_bounds,
                                      bool no_covariance, const ResidualStructure& structure);

}  // namespace helvarin::fit
