#pragma once

#include <vector>

#include "helvarin/calculation_state.h"

namespace helvarin {

// What one column (one V) holds for the scan, found without touching the state or the sink.
// Rows are indices into current_grid(); −1 stands for none.
struct ColumnEvents {
    int fault_row = -1;         // the first row whose evaluation faults
    std::vector<int> accepted;  // the accepted rows before it, in order
    int overflow_row = -1;      // if asked for: the first row before it whose exponential overflows
    int crossing = -1;       // a row where d rose to −5e-8 or above, a hint for the next column
    long evaluations = 0;    // model evaluations spent
    bool every_row = false;  // the search gave up and every row was evaluated
};

// Evaluates every row, the lower and the upper half of the column on two threads.
ColumnEvents scan_column_rows(const CalculationState& cell, double V, bool want_overflow);

// Finds the same events from a few rows: ranges of rows whose bounds rule out every event are
// skipped, the others are split until they are small enough to evaluate. The search starts
// around `hint` (a row, or −1 for none); past `budget` evaluations it gives up and evaluates
// every row instead.
ColumnEvents search_column(const CalculationState& cell, double V, bool want_overflow, int hint,
                           long budget);

}  // namespace helvarin
