#pragma once

#include "classic/scan.h"

namespace helvarin::classic {

// Where the fast scan's time went.
struct ScanStats {
    long long evaluations = 0;  // model evaluations spent finding the events of the columns
    int every_row_columns = 0;  // columns that needed every row evaluated
};

// The same outcome as scan_exhaustive, bit for bit: the same accepted points in the same
// order, the same overflow report, the same fault at the same point, the same state after.
void scan_fast(CalculationState& state, ScanSink& sink, ScanStats* stats = nullptr);

}  // namespace helvarin::classic
