#pragma once

#include <vector>

#include "fit/curve_residuals.h"

namespace helvarin::fit {

// The fitted cell and its values with standard errors from the unknowns `x` and their errors
// (empty when no covariance could be formed); `area` in cm² turns currents into densities.
void set_estimates(Result& result, const Unknowns& x, const Scales& scales,
                   const std::vector<double>& errors, double area);

// The residuals of every curve against `cell_of_curve(k)`, each over its curve's `scales[k]`,
// and their RMS. Returns the residuals of each curve in the order of its voltages.
std::vector<std::vector<double>> set_residuals(Result& result, const std::vector<Curve>& curves,
                                               const std::vector<exact::DiodeCell>& cells,
                                               const std::vector<Scales>& scales);

}  // namespace helvarin::fit
