#pragma once

#include "fit/curve_residuals.h"

namespace helvarin::fit {

// The solver's answer carried on by Gauss–Newton steps to where the gradient vanishes. The
// solver stops once the cost no longer falls by more than its own rounding, which leaves the
// unknowns anywhere within about √ε·√points of their standard errors; the gradient's zero moves
// only with the rounding of the residuals, so that two builds of other arithmetic land on the
// same unknowns to that. Unknowns at a bound stay there; an answer the steps would not settle
// is kept as the solver left it.
Unknowns polished(const CurveResiduals& residuals, std::size_t points, Unknowns x);

// Half the sum of the squared residuals, as the solver counts its cost; NaN where they fail.
double cost_at(const CurveResiduals& residuals, std::size_t points, const Unknowns& x);

}  // namespace helvarin::fit
