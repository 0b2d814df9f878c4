#pragma once

#include "classic/calculation_state.h"

namespace helvarin::classic {

// What a scan tells the run, in scan order, while V and I hold the point concerned. Vd, I0 and
// Id hold it during exp_overflow(); during accepted() they may hold an earlier point's values,
// but once accepted() throws, the scan leaves this point's values in them before it ends.
class ScanSink {
public:
    virtual ~ScanSink() = default;
    // The exponential overflowed at this point (before the point's remaining steps run).
    virtual void exp_overflow() = 0;
    // The point is accepted.
    virtual void accepted() = 0;
};

// Evaluates the model at the point held in V and I as the run does: stores Vd, I0 and Id in
// turn, reports an overflow of the exponential, and throws the fault that ends the run.
bool evaluate_point(CalculationState& state, ScanSink& sink);

// Walks every one of the 151,001,000 grid points. The reference for every faster scan.
void scan_exhaustive(CalculationState& state, ScanSink& sink);

}  // namespace helvarin::classic
