#pragma once

#include "classic/calculation_state.h"
#include "common/extended.h"
#include "quantities/physical_constants.h"

namespace helvarin::classic {

inline constexpr double kTolerance = 5e-8;               // A, half a current step

// The exponential of the mathematics run time: +inf from 709.7822265625 on (an overflow the
// caller reports), 0 at and below −708.39599609375, the extended exponential in between.
common::Extended runtime_exp(double x, bool& overflowed);

// Everything the model computes at one grid point, step by step (M1 to M7), without touching
// any state. A fault stops the evaluation at `fault_step`; the values of later steps are unset.
struct PointEvaluation {
    double Vd = 0;        // M1
    double DiodeArg = 0;  // M2
    double I0 = 0;        // M3
    bool exp_overflow = false;  // M4
    double Id = 0;        // M5
    double Imodel = 0;    // M6
    double d = 0;         // M7
    common::Fault fault = common::Fault::None;
    int fault_step = 0;
    bool accepted = false;

    // Whether step `m` ran to its end (its value was stored).
    bool completed(int m) const { return fault == common::Fault::None || m < fault_step; }
};

PointEvaluation evaluate_model(const CalculationState& cell, double V, double I);

}  // namespace helvarin::classic
