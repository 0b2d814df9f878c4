#pragma once

#include "helvarin/scan.h"

namespace helvarin {

// The same outcome as scan_exhaustive, bit for bit: the same accepted points in the same
// order, the same overflow report, the same fault at the same point, the same state after.
void scan_fast(CalculationState& state, ScanSink& sink);

}  // namespace helvarin
