#pragma once

#include <span>
#include <vector>

#include "classic/calculation_state.h"
#include "classic/scan_range.h"

namespace helvarin::classic {

// The rows from `first` to `last`, both included. Accepted rows are kept as ranges so that a
// column of 151,001 accepted rows costs no more to hold than one.
struct RowRange {
    int first = 0;
    int last = 0;

    friend bool operator==(const RowRange&, const RowRange&) = default;
};

// What one column (one V) holds for the scan, found without touching the state or the sink.
// Rows are indices into current_grid(); −1 stands for none.
struct ColumnEvents {
    int fault_row = -1;  // the first row whose evaluation faults
    // The accepted rows before it, in order: one range for each run of consecutive accepted
    // rows, so that the same rows always give the same ranges.
    std::vector<RowRange> accepted;
    int overflow_row = -1;  // if asked for: the first row before it whose exponential overflows
    std::vector<int> crossings;  // rows where d rose to −5e-8 or above or fell below: hints
    long evaluations = 0;        // model evaluations spent
    bool every_row = false;      // the search gave up and every row was evaluated
};

// Evaluates every row, the lower and the upper half of the column on two threads.
ColumnEvents scan_column_rows(const CalculationState& cell, double V, bool want_overflow);

// The first and the last row of a column at or before and of a column at or after the one
// searched. Vd = V − Rs·I rises with V along a row, and every step of the model is monotone in
// Vd, so these rows bound the searched column's own first and last rows without evaluating them.
struct ColumnEdges {
    RowProbe first_before, first_after, last_before, last_after;
};

ColumnEdges column_edges(const CalculationState& cell, double V_before, double V_after);

// Finds the same events from a few rows: ranges of rows whose bounds rule out every event are
// skipped, the others are split until they are small enough to evaluate. The search starts
// around the `hints` (rows, in increasing order) and gallops outward from them; past `budget`
// evaluations it gives up and evaluates every row instead. With `edges` it evaluates its own
// first and last rows only where those of its neighbours leave something open.
ColumnEvents search_column(const CalculationState& cell, double V, bool want_overflow,
                           std::span<const int> hints, long budget,
                           const ColumnEdges* edges = nullptr);

}  // namespace helvarin::classic
