#pragma once

#include <optional>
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
// A systematic misfit below this share of |Isc| is a detail of the curve the model leaves out,
// not a reason to distrust the values.
inline constexpr double kSmallMisfit = 3e-3;
// The ideality factors a cell can have: a fitted n outside them with a small error means the
// cells in series or the temperature given are not the curve's.
inline constexpr double kLowestPhysicalIdeality = 1;
inline constexpr double kHighestIdeality = 2;
// The share of the measured maximum power by which the fitted curve's may differ unremarked:
// five times what the measured value's own reading may be off by on 30 points or a dense noisy
// curve (curve_features.h), and what a student reads off the fitted figures without noticing.
inline constexpr double kPowerMiss = 5e-3;

// Whether the fitted densities need the area of one cell before they mean anything: the curves
// span several cells in series, or their |Isc| would give more than
// measurement::kMostPhotocurrentDensity on `conditions.area`.
bool area_in_doubt(const std::vector<Curve>& curves, const CurveConditions& conditions);

// Sentences for a student about what the fit cannot vouch for: unknowns that ended at a bound,
// a photocurrent density no sunlit cell gives, values the data leave undetermined (relative standard error above 50 %, or no covariance at
// all), an ideality factor no cell has, a step in the curve (at `step` volts), and a model that
// misses the curve's shape, by how much. The ideality factor's warning names the material.
std::vector<std::string> fit_warnings(const Result& result, const CurveConditions& conditions,
                                      const std::vector<Unknown>& at_bounds, bool no_covariance,
                                      const ResidualStructure& structure,
                                      std::optional<double> step);

// When the cell a fit gives curve k (`cells[k]`) misses the maximum power measured on that curve
// by more than kPowerMiss: a sentence naming both powers and the difference, of the curve
// missed most (by its number when there are several).
std::optional<std::string> power_warning(const std::vector<Curve>& curves,
                                         const std::vector<exact::DiodeCell>& cells);

// For a curve of several cells in series fitted on an area nobody gave: that the densities are
// per `conditions.area`, and how to give the area of one cell.
std::string unknown_area_warning(const CurveConditions& conditions);

}  // namespace helvarin::fit
