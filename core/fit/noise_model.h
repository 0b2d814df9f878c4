#pragma once

#include <vector>

#include "fit/curve_residuals.h"

namespace helvarin::fit {

// The scatter of a point as current noise plus voltage noise seen through the curve's slope,
// σ² = σI² + (slope·σV)², both in the units of PointMiss. Near Voc, where the curve is steep,
// a tracer's voltage noise can outweigh its current noise many times.
struct NoiseModel {
    double current_variance = 1;
    double voltage_variance = 0;
};

// Both variances by least squares of the squared misses on the squared slopes, neither below
// zero nor the current's below a thousandth of the mean squared miss.
NoiseModel noise_model(const std::vector<PointMiss>& misses);

// The weights σI/σ that make every point's residual a current noise of the same scatter.
std::vector<double> noise_weights(const NoiseModel& model, const std::vector<PointMiss>& misses);

}  // namespace helvarin::fit
