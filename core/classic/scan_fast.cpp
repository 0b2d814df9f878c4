#include "classic/scan_fast.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "classic/diode_model.h"
#include "classic/grid.h"
#include "classic/scan_column.h"

using helvarin::quantities::kColumns;
using helvarin::quantities::kRows;

namespace helvarin::classic {
namespace {

// Past this many evaluations a column is cheaper to evaluate row by row on two threads.
constexpr long kColumnBudget = 20000;
// The first and last rows of every so many columns stand in for those of the columns between.
constexpr int kEdgeStride = 16;

// Neighbouring columns cross the curve at nearby rows: extrapolates each crossing from the
// last two columns when they crossed as often, else takes the last column's.
class CrossingPredictor {
public:
    std::span<const int> predict() {
        predicted_ = last_;
        if (before_.size() == last_.size()) {
            for (std::size_t k = 0; k < last_.size(); ++k) {
                predicted_[k] = std::clamp(2 * last_[k] - before_[k], 0, kRows - 1);
            }
            std::sort(predicted_.begin(), predicted_.end());
        }
        return predicted_;
    }

    void observe(const std::vector<int>& crossings) {
        before_ = std::move(last_);
        last_ = crossings;
    }

private:
    std::vector<int> last_;
    std::vector<int> before_;
    std::vector<int> predicted_;
};

// The edges of the columns around each column searched, evaluated once for many columns.
class EdgeSampler {
public:
    explicit EdgeSampler(const CalculationState& cell) : cell_(cell) {}

    const ColumnEdges& around(int column, ScanStats* stats) {
        const int before = column / kEdgeStride * kEdgeStride;
        if (before != before_) {
            before_ = before;
            const int after = std::min(before + kEdgeStride, kColumns - 1);
            edges_ = column_edges(cell_, voltage_grid()[before], voltage_grid()[after]);
            if (stats != nullptr) stats->evaluations += 4;
        }
        return edges_;
    }

private:
    const CalculationState& cell_;
    int before_ = -1;
    ColumnEdges edges_;
};

// Hands an accepted point to the sink without evaluating it again. Vd, I0 and Id are seen only
// once the scan stops, at an overflow report or at a fault, which evaluate their own points, or
// when the sink throws: only then are this point's values stored, as evaluating it would have
// stored them. An accepted point neither faults nor overflows, so that is all it stores.
void accept(CalculationState& state, ScanSink& sink, double V, double I) {
    state.V = V;
    state.I = I;
    try {
        sink.accepted();
    } catch (...) {
        const PointEvaluation point = evaluate_model(state, V, I);
        state.Vd = point.Vd;
        state.I0 = point.I0;
        state.Id = point.Id;
        throw;
    }
}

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
    EdgeSampler edges(state);
    for (int column = 0; column < kColumns; ++column) {
        const ColumnEvents events =
            search_column(state, voltages[column], !overflow_told, predictor.predict(),
                          kColumnBudget, &edges.around(column, stats));
        predictor.observe(events.crossings);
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
        for (const RowRange& rows : events.accepted) {
            tell_overflow_before(rows.first);
            for (int row = rows.first; row <= rows.last; ++row) {
                accept(state, sink, voltages[column], currents[row]);
            }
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

}  // namespace helvarin::classic
