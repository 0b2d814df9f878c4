#pragma once

#include "helvarin/calculation_state.h"
#include "helvarin/diode_model.h"
#include "helvarin/extended.h"

namespace helvarin {

// The model evaluated at one row of a column, with the shunt current Vd ÷ Rsh that bounds need.
struct RowProbe {
    int row = 0;
    double I = 0;
    PointEvaluation point;
    Extended shunt = 0;  // only meaningful when the evaluation did not fault
};

RowProbe probe_row(const CalculationState& cell, double V, int row, double I);

// What the rows between two probed rows of one column (both included) can hold.
enum class RangeVerdict {
    Nothing,      // no accepted row, no fault, and no overflow of the exponential that matters
    AllAccepted,  // every row is accepted, none faults or overflows
    Unknown,      // anything may happen: look closer
};

// Bounds every step of the model over the rows from `low` to `high` (low.row <= high.row) from
// the two rows alone. Each step is a monotone function of the row's current, whatever the signs
// of the parameters, so its values between the rows lie between its values at them; only the
// exponential may stray by a few units in its last place, and its bound is widened for that.
// An overflow of the exponential counts only while `overflow_matters`.
RangeVerdict judge_range(const RowProbe& low, const RowProbe& high, Extended photocurrent,
                         bool overflow_matters);

}  // namespace helvarin
