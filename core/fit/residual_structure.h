#pragma once

#include <vector>

namespace helvarin::fit {

// How far the residuals of curves, each in the order of its voltages, are from noise.
struct ResidualStructure {
    // The Wald–Wolfowitz runs test on the residuals' signs, summed over the curves: far fewer
    // runs than chance (z well below zero) means stretches of the curve the model misses.
    double runs = 0, expected_runs = 0, runs_z = 0;
    // The noise from differences of neighbouring residuals, which a smooth misfit hardly
    // touches; an RMS far above it is misfit rather than noise.
    double noise = 0;
};

ResidualStructure residual_structure(const std::vector<std::vector<double>>& ordered_residuals);

}  // namespace helvarin::fit
