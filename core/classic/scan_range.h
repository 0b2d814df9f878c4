#pragma once

#include "classic/calculation_state.h"
#include "classic/diode_model.h"
#include "common/extended.h"

namespace helvarin::classic {

// The model evaluated at one row of a column, with the shunt current Vd ÷ Rsh that bounds need.
struct RowProbe {
    int row = 0;
    double I = 0;
    PointEvaluation point;
    common::Extended shunt = 0;  // only meaningful when the evaluation did not fault
    bool own_column = true;  // false for a row of another column standing in for this one's
};

RowProbe probe_row(const CalculationState& cell, double V, int row, double I);

// What the rows between two probed rows of one column (both included) can hold.
// Below and Above: no accepted row, no fault and no overflow of the exponential that matters,
// every row's d below −5e-8 or above 5e-8.
enum class RangeVerdict {
    Below,
    Above,
    AllAccepted,  // every row is accepted, none faults or overflows
    Unknown,      // anything may happen: look closer
};

// What bounding the rows of one column needs besides the rows themselves.
struct ColumnTerms {
    ColumnTerms(const CalculationState& cell, double V);

    double V = 0;
    double Rs = 0;
    double Rsh = 0;
    common::Extended photocurrent = 0;  // Jph·S
    common::Extended slope = 0;   // 1 + Rs ÷ Rsh: how fast I − (V − Rs·I) ÷ Rsh grows with I
    common::Extended offset = 0;  // V ÷ Rsh
    common::Extended line_error = 0;  // bounds the rounding of Vd ÷ Rsh and of the line in I
};

// Bounds every step of the model over the rows from `low` to `high` (low.row <= high.row) from
// the two rows alone. Each step is a monotone function of the row's current, whatever the signs
// of the parameters, so its values between the rows lie between its values at them; only the
// exponential may stray by a few units in its last place, and its bound is widened for that.
// An overflow of the exponential counts only while `overflow_matters`.
RangeVerdict judge_range(const ColumnTerms& column, const RowProbe& low, const RowProbe& high,
                         bool overflow_matters);

}  // namespace helvarin::classic
