#pragma once

#include <ceres/solver.h>

#include <vector>

#include "fit/curve_residuals.h"

namespace helvarin::fit {

// Wide enough never to bind on a cell the model describes, except n's range. Rs stops at
// 1e-10 of Voc/Isc, which no curve tells from 0, and Rsh where its current at Voc is 1e-8 of
// Isc, beyond anything a tracer resolves.
// The logarithms: ln 1e-10 = −23.03, ln 1e-3 = −6.908, ln 10 = 2.303, ln 1e8 = 18.42.
inline constexpr Unknowns kLower = {0, -700, kMinIdeality, -23.025850929940457, -6.907755278982137};
inline constexpr Unknowns kUpper = {100, 2.302585092994046, kMaxIdeality, 2.302585092994046,
                                    18.420680743952367};

// The unknowns that ended at (or within rounding of) a bound.
std::vector<Unknown> unknowns_at_bounds(const Unknowns& x);

// The unknowns moved inside their bounds.
Unknowns clamped(Unknowns x);

// One residual block per curve shares the unknowns; each unknown kept within its bounds.
void bound_unknowns(ceres::Problem& problem, double* x);

ceres::Solver::Options solver_options();

}  // namespace helvarin::fit
