#include "classic/scan_column.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "classic/diode_model.h"
#include "classic/grid.h"
#include "classic/scan_range.h"
#include "common/std_compat.h"

using helvarin::common::Fault;
using helvarin::quantities::kRows;

namespace helvarin::classic {
namespace {

// A range spanning no more rows than this is evaluated row by row.
constexpr int kLeafSpan = 4;
// The rows probed first lie this far on either side of a hint; the gallop outward from them
// starts with twice this step.
constexpr int kHintMargin = 1;
// Hints kept for the next column.
constexpr std::size_t kMostCrossings = 4;

// Appends rows that follow every row already in `accepted`, joining them to the last range
// when they continue it.
void add_accepted(std::vector<RowRange>& accepted, RowRange rows) {
    if (!accepted.empty() && accepted.back().last + 1 == rows.first) {
        accepted.back().last = rows.last;
    } else {
        accepted.push_back(rows);
    }
}

// Collects a column's events from its rows and ranges of rows, taken in increasing order.
class EventCollector {
public:
    explicit EventCollector(bool want_overflow) : want_overflow_(want_overflow) {}

    bool want_overflow() const { return want_overflow_; }

    // False once the row faults and the column ends.
    bool take_row(int row, const PointEvaluation& point) {
        if (point.fault != Fault::None) {
            events.fault_row = row;
            return false;
        }
        if (want_overflow_ && point.exp_overflow) {
            events.overflow_row = row;
            want_overflow_ = false;
        }
        note_side(row, point.d >= -kTolerance);
        if (point.accepted) add_accepted(events.accepted, {row, row});
        return true;
    }

    // Takes a range that needs no closer look.
    void take_range(int first, int last, RangeVerdict verdict) {
        note_side(first, verdict != RangeVerdict::Below);
        if (verdict == RangeVerdict::AllAccepted) add_accepted(events.accepted, {first, last});
    }

    ColumnEvents events;

private:
    void note_side(int row, bool rising) {
        const int side = rising ? 1 : 0;
        if (side_ >= 0 && side != side_ && events.crossings.size() < kMostCrossings) {
            events.crossings.push_back(row);
        }
        side_ = side;
    }

    bool want_overflow_;
    int side_ = -1;  // whether d was at or above −5e-8 in the last row taken, −1 before any
};

ColumnEvents scan_rows(const CalculationState& cell, double V, bool want_overflow, int begin,
                       int end) {
    EventCollector collector(want_overflow);
    collector.events.every_row = true;
    const std::span<const double> currents = current_grid();
    for (int row = begin; row < end; ++row) {
        ++collector.events.evaluations;
        if (!collector.take_row(row, evaluate_model(cell, V, currents[row]))) break;
    }
    return std::move(collector.events);
}

class ColumnSearch {
public:
    ColumnSearch(const CalculationState& cell, double V, bool want_overflow, long budget)
        : cell_(cell),
          column_(cell, V),
          currents_(current_grid()),
          collector_(want_overflow),
          budget_(budget) {}

    // False when the search gave up.
    bool run(std::span<const int> hints, const ColumnEdges* edges) {
        // With Rs > 0 Vd falls along the column: its first row has the highest Vd, which a later
        // column's first row exceeds; its last row the lowest, below an earlier column's.
        const double Rs = cell_.Rs;
        const RowProbe first = edges == nullptr || Rs == 0
                                   ? probe(0)
                                   : stand_in(Rs > 0 ? edges->first_after : edges->first_before);
        const RowProbe last = edges == nullptr || Rs == 0
                                  ? probe(kRows - 1)
                                  : stand_in(Rs > 0 ? edges->last_before : edges->last_after);
        // a column that crossed the curve before is likely to cross it again: no use bounding
        // all of it first
        if (!hints.empty() || !settled(first, last)) around_hints(first, last, hints);
        return !gave_up_;
    }

    ColumnEvents& events() { return collector_.events; }

private:
    // How a range that needs a closer look is split.
    enum class Split {
        Halves,
        UpFromLow,     // a range of `step` rows above the low end, then the rest, doubling
        DownFromHigh,  // the mirror image
        FromBothEnds,  // halves, galloping from the low end up and from the high end down
    };

    RowProbe probe(int row) {
        if (++events().evaluations > budget_) stopped_ = gave_up_ = true;
        return probe_row(cell_, column_.V, row, currents_[row]);
    }

    static RowProbe stand_in(const RowProbe& neighbour) {
        RowProbe p = neighbour;
        p.own_column = false;
        return p;
    }

    RowProbe own(const RowProbe& p) { return p.own_column ? p : probe(p.row); }

    // Probes a few rows around each hint, and gallops outward from them.
    void around_hints(const RowProbe& low, const RowProbe& high, std::span<const int> hints) {
        RowProbe left = low;
        bool first_gap = true;
        for (const int hint : hints) {
            const int below = std::max(left.row + 1, hint - kHintMargin);
            const int above = std::min(high.row - 1, hint + kHintMargin);
            if (below >= above) continue;
            const RowProbe window_low = probe(below);
            search(left, window_low, first_gap ? Split::DownFromHigh : Split::FromBothEnds,
                   2 * kHintMargin);
            if (stopped_) return;
            const RowProbe window_high = probe(above);
            search(window_low, window_high, Split::Halves, 0);
            if (stopped_) return;
            left = window_high;
            first_gap = false;
        }
        search(left, high, first_gap ? Split::Halves : Split::UpFromLow, 2 * kHintMargin);
    }

    void search(const RowProbe& low, const RowProbe& high, Split split, int step) {
        if (stopped_ || high.row < next_row_ || settled(low, high)) return;
        if (!low.own_column || !high.own_column) {
            search(own(low), own(high), split, step);
            return;
        }
        if (high.row - low.row <= kLeafSpan) {
            evaluate_rows(low, high);
            return;
        }
        const int middle_row = low.row + (high.row - low.row) / 2;
        switch (split) {
            case Split::UpFromLow:
                if (low.row + step < high.row) {
                    const RowProbe middle = probe(low.row + step);
                    search(low, middle, Split::Halves, 0);
                    search(middle, high, Split::UpFromLow, 2 * step);
                    return;
                }
                break;
            case Split::DownFromHigh:
                if (high.row - step > low.row) {
                    const RowProbe middle = probe(high.row - step);
                    search(low, middle, Split::DownFromHigh, 2 * step);
                    search(middle, high, Split::Halves, 0);
                    return;
                }
                break;
            case Split::FromBothEnds: {
                const RowProbe middle = probe(middle_row);
                search(low, middle, Split::UpFromLow, step);
                search(middle, high, Split::DownFromHigh, step);
                return;
            }
            case Split::Halves:
                break;
        }
        const RowProbe middle = probe(middle_row);
        search(low, middle, Split::Halves, 0);
        search(middle, high, Split::Halves, 0);
    }

    // Takes the range if its bounds leave nothing to look at.
    bool settled(const RowProbe& low, const RowProbe& high) {
        const RangeVerdict verdict = judge_range(column_, low, high, collector_.want_overflow());
        if (verdict == RangeVerdict::Unknown) return false;
        collector_.take_range(std::max(low.row, next_row_), high.row, verdict);
        next_row_ = high.row + 1;
        return true;
    }

    void evaluate_rows(const RowProbe& low, const RowProbe& high) {
        for (int row = std::max(low.row, next_row_); row <= high.row && !stopped_; ++row) {
            const PointEvaluation point = row == low.row    ? low.point
                                          : row == high.row ? high.point
                                                            : probe(row).point;
            if (!collector_.take_row(row, point)) stopped_ = true;
            next_row_ = row + 1;
        }
    }

    const CalculationState& cell_;
    const ColumnTerms column_;
    const std::span<const double> currents_;
    EventCollector collector_;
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
        std::jthread helper([&] {
            try {
                upper = scan_rows(cell, V, want_overflow, middle, kRows);
            } catch (...) {
                upper_failure = std::current_exception();
            }
        });
        events = scan_rows(cell, V, want_overflow, 0, middle);
    }
    if (upper_failure) std::rethrow_exception(upper_failure);
    events.evaluations += upper.evaluations;
    if (events.fault_row >= 0) return events;
    events.fault_row = upper.fault_row;
    for (const RowRange& rows : upper.accepted) add_accepted(events.accepted, rows);
    if (events.overflow_row < 0) events.overflow_row = upper.overflow_row;
    for (const int row : upper.crossings) {
        if (events.crossings.size() < kMostCrossings) events.crossings.push_back(row);
    }
    return events;
}

ColumnEdges column_edges(const CalculationState& cell, double V_before, double V_after) {
    const std::span<const double> currents = current_grid();
    return {probe_row(cell, V_before, 0, currents.front()),
            probe_row(cell, V_after, 0, currents.front()),
            probe_row(cell, V_before, kRows - 1, currents.back()),
            probe_row(cell, V_after, kRows - 1, currents.back())};
}

ColumnEvents search_column(const CalculationState& cell, double V, bool want_overflow,
                           std::span<const int> hints, long budget, const ColumnEdges* edges) {
    ColumnSearch search(cell, V, want_overflow, budget);
    if (search.run(hints, edges)) return std::move(search.events());
    ColumnEvents events = scan_column_rows(cell, V, want_overflow);
    events.evaluations += search.events().evaluations;
    return events;
}

}  // namespace helvarin::classic
