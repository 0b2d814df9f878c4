/*
 * Uses one table of bounds to move a start inside them, to hold the solver there and to tell which
 * unknowns ended on an edge, and sets the solver's stopping rules.
 */
#include "fit/solver_setup.h"

#include <ceres/problem.h>

#include <algorithm>
#include <cmath>

namespace helvarin::fit {

std::vector<Unknown> unknowns_at_bounds(const Unknowns& x) {
    std::vector<Unknown> at;
    for (int k = 0; k < 5; ++k) {
        // The margin grows with the larger bound: limits of 0 and 100 give 1e-5, a limit of −700
        // gives 7e-5.
        const double near =
            1e-7 * std::max(1.0, std::max(std::abs(kLower[k]), std::abs(kUpper[k])));
        if (x[k] - kLower[k] <= near || kUpper[k] - x[k] <= near) at.push_back(Unknown(k));
    }
    return at;
}

Unknowns clamped(Unknowns x) {
    for (int k = 0; k < 5; ++k) x[k] = std::clamp(x[k], kLower[k], kUpper[k]);
    return x;
}

// Ceres accepts bounds only for a parameter block the problem already holds, so x must be added
// first.
void bound_unknowns(ceres::Problem& problem, double* x) {
    for (int k = 0; k < 5; ++k) {
        problem.SetParameterLowerBound(x, k, kLower[k]);
        problem.SetParameterUpperBound(x, k, kUpper[k]);
    }
}

ceres::Solver::Options solver_options() {
    ceres::Solver::Options options;
    options.linear_solver_type = ceres::DENSE_QR;
    options.logging_type = ceres::SILENT;
    options.max_num_iterations = 200;
    options.function_tolerance = 1e-15;
    options.gradient_tolerance = 1e-20;
    options.parameter_tolerance = 1e-15;
    return options;
}

}  // namespace helvarin::fit
