/*
 * Finds what happens along the current rows of one voltage column: the accepted rows, the first
 * crossing, the first exp overflow and the row of a fault. search_column probes a few rows and
 * lets judge_range settle whole ranges between them, looking closer only where the verdict is
 * unknown. If that costs more evaluations than the budget, it falls back on scan_column_rows,
 * which evaluates row by row on two threads. Both ways record events in ascending row order, and a
 * fault ends the column.
 */
#include "helvarin/scan_column.h"

#include <algorithm>
#include <exception>
#include <span>
#include <thread>

#include "helvarin/diode_model.h"
#include "helvarin/grid.h"
#include "helvarin/scan_range.h"

namespace helvarin {
namespace {

// A range spanning no more rows than this is evaluated row by row.
constexpr int kLeafSpan = 4;
// The rows probed first lie this far on either side of the hint; the gallop outward from them
// starts with twice this step.
constexpr int kHintMargin = 2;

// Takes one evaluated row into the events; false once the row faults and the column ends.
bool take_row(ColumnEvents& events, int row, const PointEvaluation& point, bool& want_overflow) {
    // A faulting row records nothing but the fault: its overflow, crossing and acceptance are not
    // looked at.
    if (point.fault != Fault::None) {
        events.fault_row = row;
        return false;
    }
    if (want_overflow && point.exp_overflow) {
        events.overflow_row = row;
        want_overflow = false;
    }
    // Rows must arrive in ascending order, since the first one to reach −kTolerance is kept as the
    // crossing.
    if (events.crossing < 0 && point.d >= -kTolerance) events.crossing = row;
    if (point.accepted) events.accepted.push_back(row);
    return true;
}

ColumnEvents scan_rows(const CalculationState& cell, double V, bool want_overflow, int begin,
                       int end) {
    ColumnEvents events;
    events.every_row = true;
    const std::span<const double> currents = current_grid();
    for (int row = begin; row < end; ++row) {
        ++events.evaluations;
        if (!take_row(events, row, evaluate_model(cell, V, currents[row]), want_overflow)) break;
    }
    return events;
}

// Searches ranges recursively, always the lower part before the higher, so events come out in row
// order. Neighbouring ranges share an end row; next_row_ keeps it from being recorded twice.
// stopped_ ends the search after a fault or an exhausted budget, but only the latter sets gave_up_
// and makes the result unusable.
class ColumnSearch {
public:
    ColumnSearch(const CalculationState& cell, double V, bool want_overflow, long budget)
        : cell_(cell),
          V_(V),
          currents_(current_grid()),
          photocurrent_(cell.Jph * static_cast<Extended>(cell.S)),
          want_overflow_(want_overflow),
          budget_(budget) {}

    // False when the search gave up.
    bool run(int hint) {
        const RowProbe first = probe(0);
        const RowProbe last = probe(kRows - 1);
        search(first, last, Split::AroundRow, hint);
        return !gave_up_;
    }

    ColumnEvents events;

private:
    // How a range that needs a closer look is split.
    enum class Split {
        Halves,
        AroundRow,     // a few rows around a given row, galloping outward from them
        UpFromLow,     // a range of `step` rows above the low end, then the rest, doubling
        DownFromHigh,  // the mirror image
    };

    RowProbe probe(int row) {
        // Going over the budget still returns a real evaluation, so callers need no special case;
        // the next call of search sees stopped_ and returns.
        if (++events.evaluations > budget_) stopped_ = gave_up_ = true;
        return probe_row(cell_, V_, row, currents_[row]);
    }

    void search(const RowProbe& low, const RowProbe& high, Split split, int at) {
        if (stopped_ || high.row < next_row_ || settled(low, high)) return;
        if (high.row - low.row <= kLeafSpan) {
            evaluate_rows(low, high);
            return;
        }
        switch (split) {
            case Split::AroundRow: {
                // A hint of 5000 probes rows 4998 and 5002, then gallops down to 4994, 4986, 4970
                // and up to 5006, 5014, 5030 as long as the ranges stay unsettled. A negative
                // hint, or one too close to an end, falls through to halving.
                const int below = std::max(low.row + 1, at - kHintMargin);
                const int above = std::min(high.row - 1, at + kHintMargin);
                if (at < 0 || below >= above) break;
                const RowProbe first = probe(below);
                search(low, first, Split::DownFromHigh, 2 * kHintMargin);
                // Without this check the next probe could exceed the budget after a fault had
                // already completed the column, and so discard a good result.
                if (stopped_) return;
                const RowProbe second = probe(above);
                search(first, second, Split::Halves, 0);
                search(second, high, Split::UpFromLow, 2 * kHintMargin);
                return;
            }
            case Split::UpFromLow:
                if (low.row + at >= high.row) break;
                {
                    const RowProbe middle = probe(low.row + at);
                    search(low, middle, Split::Halves, 0);
                    search(middle, high, Split::UpFromLow, 2 * at);
                }
                return;
            case Split::DownFromHigh:
                if (high.row - at <= low.row) break;
                {
                    const RowProbe middle = probe(high.row - at);
                    // Recursing downward before searching middle to high makes the probes gallop
                    // away from the hint while the rows are still recorded upward.
                    search(low, middle, Split::DownFromHigh, 2 * at);
                    search(middle, high, Split::Halves, 0);
                }
                return;
            case Split::Halves:
                break;
        }
        const RowProbe middle = probe(low.row + (high.row - low.row) / 2);
        search(low, middle, Split::Halves, 0);
        search(middle, high, Split::Halves, 0);
    }

    // Applies the range's verdict; true when it leaves nothing to look at.
    bool settled(const RowProbe& low, const RowProbe& high) {
        switch (judge_range(low, high, photocurrent_, want_overflow_)) {
            case RangeVerdict::Nothing:
                break;
            case RangeVerdict::AllAccepted: {
                // The low end may already have been recorded by the range below, so the rows start
                // at next_row_ if that is higher.
                const int first = std::max(low.row, next_row_);
                if (events.crossing < 0) events.crossing = first;
                for (int row = first; row <= high.row; ++row) events.accepted.push_back(row);
                break;
            }
            case RangeVerdict::Unknown:
                return false;
        }
        next_row_ = high.row + 1;
        return true;
    }

    void evaluate_rows(const RowProbe& low, const RowProbe& high) {
        for (int row = std::max(low.row, next_row_); row <= high.row && !stopped_; ++row) {
            // The end rows were evaluated when they were probed; reusing them saves evaluations
            // and budget.
            const PointEvaluation point = row == low.row    ? low.point
                                          : row == high.row ? high.point
                                                            : probe(row).point;
            if (!take_row(events, row, point, want_overflow_)) stopped_ = true;
            next_row_ = row + 1;
        }
    }

    const CalculationState& cell_;
    const double V_;
    const std::span<const double> currents_;
    const Extended photocurrent_;
    bool want_overflow_;
    const long budget_;
    int next_row_ = 0;  // every row below it is done
    bool stopped_ = false;
    bool gave_up_ = false;
};

}  // namespace

ColumnEvents scan_column_rows(const CalculationState& cell, double V, bool want_overflow) {
    const int middle = kRows / 2;
    ColumnEvents upper;
    std::exception_ptr upper_failure;
    ColumnEvents events;
    {
        // The lower half, rows 0 to 75499, runs on this thread and the rest on the helper. An
        // exception leaving the helper's function would terminate the program, so it is stored and
        // rethrown here after the join.
        std::jthread helper([&] {
            try {
                upper = scan_rows(cell, V, want_overflow, middle, kRows);
            } catch (...) {
                upper_failure = std::current_exception();
            }
        });
        // The jthread joins at the end of this block, also when this call throws; upper and
        // upper_failure may be read only after that.
        events = scan_rows(cell, V, want_overflow, 0, middle);
    }
    if (upper_failure) std::rethrow_exception(upper_failure);
    events.evaluations += upper.evaluations;
    // A fault in the lower half ends the column there, so the upper half's events are dropped,
    // though its evaluations still count.
    if (events.fault_row >= 0) return events;
    events.fault_row = upper.fault_row;
    // Every upper row lies above every lower one, so appending keeps the list ascending, and the
    // lower half's overflow and crossing take precedence.
    events.accepted.insert(events.accepted.end(), upper.accepted.begin(), upper.accepted.end());
    if (events.overflow_row < 0) events.overflow_row = upper.overflow_row;
    if (events.crossing < 0) events.crossing = upper.crossing;
    return events;
}

ColumnEvents search_column(const CalculationState& cell, double V, bool want_overflow, int hint,
                           long budget) {
    ColumnSearch search(cell, V, want_overflow, budget);
    if (search.run(hint)) return std::move(search.events);
    ColumnEvents events = scan_column_rows(cell, V, want_overflow);
    // The abandoned search's rows are discarded, but its evaluations are added so that the count
    // shows the full cost.
    events.evaluations += search.events.evaluations;
    return events;
}

}  // namespace helvarin
