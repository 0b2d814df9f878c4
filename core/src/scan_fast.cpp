#include "helvarin/scan_fast.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "helvarin/grid.h"
#include "helvarin/scan_column.h"

namespace helvarin {
namespace {

// Past this many evaluations a column is cheaper to evaluate row by row on two threads.
constexpr long kColumnBudget = 20000;

// Neighbouring columns cross the curve at nearby rows: extrapolates from the last two.
class CrossingPredictor {
public:
    int predict() const {
        if (last_ < 0) return -1;
        if (before_ < 0) return last_;
        return std::clamp(2 * last_ - before_, 0, kRows - 1);
    }

    void observe(int crossing) {
        before_ = last_;
        last_ = crossing;
    }

private:
    int last_ = -1;
    int before_ = -1;
};

}  // namespace

void scan_fast(CalculationState& state, ScanSink& sink, ScanStats* stats) {
    const std::span<const double> voltages = voltage_grid();
    const std::span<const double> currents = current_grid();
    // Evaluates a grid point in the state, as the exhaustive scan does when it gets there.
    const auto visit = [&](int column, int row) {
        state.V = voltages[column];
        state.I = currents[row];
        return evaluate_point(state, sink);
    };
    // The same after the grid point before it: the exponential's overflow is reported, and a
    // fault may strike, before the point has stored I0 and Id, which keep that point's values.
    const auto visit_after_previous = [&](int column, int row) {
        if (row > 0) {
            visit(column, row - 1);
        } else if (column > 0) {
            visit(column - 1, kRows - 1);
        }
        visit(column, row);
    };

    bool overflow_told = false;
    CrossingPredictor predictor;
    for (int column = 0; column < kColumns; ++column) {
        const ColumnEvents events = search_column(state, voltages[column], !overflow_told,
                                                  predictor.predict(), kColumnBudget);
        predictor.observe(events.crossing);
        if (stats != nullptr) {
            stats->evaluations += events.evaluations;
            if (events.every_row) ++stats->every_row_columns;
        }

        const auto tell_overflow_before = [&](int row) {
            if (!overflow_told && events.overflow_row >= 0 && events.overflow_row < row) {
                visit_after_previous(column, events.overflow_row);
                overflow_told = true;
            }
        };
        for (const int row : events.accepted) {
            tell_overflow_before(row);
            if (visit(column, row)) sink.accepted();
        }
        tell_overflow_before(kRows);

        if (events.fault_row >= 0) {
            visit_after_previous(column, events.fault_row);
            throw std::logic_error("the fast scan expected a fault that did not come");
        }
    }
    visit(kColumns - 1, kRows - 1);
    state.I = current_after_grid();
    state.V = voltage_after_grid();
}

}  // namespace helvarin
