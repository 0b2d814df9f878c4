/*
 * Tests search_column, which finds the accepted rows, the fault and the overflow in one voltage
 * column, against a plain walk over the rows. reference_column evaluates the model row by row, and
 * compare turns a disagreement between the two results into text, empty when they match. One test
 * draws random parameter sets and columns, the other runs named columns with chosen hints. The
 * random pairs are drawn on one thread before two threads check them, so the draw depends on the
 * seed and not on timing. Hints, edges and budget may change how search_column works but must not
 * change what it finds.
 */
#include "classic/scan_column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "classic/diode_model.h"
#include "classic/grid.h"
#include "common/std_compat.h"

#include "scan_recording.h"

using helvarin::classic::CalculationState;
using helvarin::classic::column_edges;
using helvarin::classic::ColumnEdges;
using helvarin::classic::ColumnEvents;
using helvarin::classic::current_grid;
using helvarin::classic::evaluate_model;
using helvarin::classic::PointEvaluation;
using helvarin::classic::RowRange;
using helvarin::classic::search_column;
using helvarin::classic::voltage_grid;
using helvarin::common::Fault;
using helvarin::quantities::kColumns;
using helvarin::quantities::kRows;

namespace helvarin {
namespace {

// A budget the search cannot use up. The opposite value, 0, is what makes the named cases expect
// every_row to be set.
constexpr long kNoBudget = LONG_MAX;

// The column as the exhaustive scan meets it, row after row; consecutive accepted rows form
// one range.
ColumnEvents reference_column(const CalculationState& cell, double V, bool want_overflow) {
    // The loop counts on overflow_row being negative in a fresh ColumnEvents, and compare takes a
    // negative fault_row to mean that no fault occurred.
    ColumnEvents events;
    const auto currents = current_grid();
    for (int row = 0; row < kRows; ++row) {
        const PointEvaluation point = evaluate_model(cell, V, currents[row]);
        // The fault is tested first, so the faulting row adds neither an overflow nor an accepted
        // row, and no later row is evaluated. With a fault at row 50, an overflow that would begin
        // at row 60 goes unrecorded.
        if (point.fault != Fault::None) {
            events.fault_row = row;
            break;
        }
        // Keeps the first overflowing row alone. When the caller does not want the overflow, the
        // field stays negative even if the exponential overflows.
        if (want_overflow && point.exp_overflow && events.overflow_row < 0) {
            events.overflow_row = row;
        }
        if (!point.accepted) continue;
        // A range grows only if it ended on the row just before. Accepted rows 4, 5, 6 and 9 give
        // the ranges 4..6 and 9..9.
        if (!events.accepted.empty() && events.accepted.back().last == row - 1) {
            ++events.accepted.back().last;
        } else {
            events.accepted.push_back({row, row});
        }
    }
    return events;
}

// Gets the kind of fault by evaluating the model again at the given row. A negative row means no
// fault and must not reach the grid lookup.
Fault fault_at(const CalculationState& cell, double V, int row) {
    return row < 0 ? Fault::None : evaluate_model(cell, V, current_grid()[row]).fault;
}

// "" when the two agree on the accepted rows, the fault and its row, and the overflow row.
std::string compare(const CalculationState& cell, double V, const ColumnEvents& expected,
                    const ColumnEvents& actual) {
    std::ostringstream out;
    if (expected.fault_row != actual.fault_row ||
        fault_at(cell, V, expected.fault_row) != fault_at(cell, V, actual.fault_row)) {
        out << " fault row " << expected.fault_row << " vs " << actual.fault_row << ";";
    }
    if (expected.overflow_row != actual.overflow_row) {
        out << " overflow row " << expected.overflow_row << " vs " << actual.overflow_row << ";";
    }
    if (expected.accepted != actual.accepted) {
        out << " " << expected.accepted.size() << " vs " << actual.accepted.size()
            << " ranges of accepted rows";
        // An index past the end yields "none", so the side with fewer ranges can still be printed.
        const auto range_text = [](const std::vector<RowRange>& ranges, std::size_t k) {
            return k < ranges.size()
                       ? std::to_string(ranges[k].first) + ".." + std::to_string(ranges[k].last)
                       : std::string("none");
        };
        // Runs to the longer of the two lists, so a surplus range counts as a difference. If
        // ranges #0 and #1 agree and only the actual result has a third, 7..9, the text reads
        // "first difference at #2: none vs 7..9".
        for (std::size_t k = 0; k < std::max(expected.accepted.size(), actual.accepted.size());
             ++k) {
            // The size checks must precede the element comparison, which would otherwise read
            // beyond the shorter list.
            if (k >= expected.accepted.size() || k >= actual.accepted.size() ||
                expected.accepted[k] != actual.accepted[k]) {
                out << ", first difference at #" << k << ": " << range_text(expected.accepted, k)
                    << " vs " << range_text(actual.accepted, k);
                break;
            }
        }
        out << ";";
    }
    return out.str();
}

// Rows 0, 5 and 9 become "{0 5 9}"; an empty list becomes "{}".
std::string rows_text(const std::vector<int>& rows) {
    std::string text;
    for (const int row : rows) text += (text.empty() ? "" : " ") + std::to_string(row);
    return "{" + text + "}";
}

// Seventeen significant digits are enough to recover each double exactly, so a failing parameter
// set can be copied from the message into a named case.
std::string describe(const CalculationState& c, int column) {
    std::ostringstream out;
    out.precision(17);
    out << "S " << c.S << ", Jph " << c.Jph << ", Rs " << c.Rs << ", Rsh " << c.Rsh << ", Jo "
        << c.Jo << ", n " << c.n << ", T " << c.T << ", column " << column;
    return out.str();
}

// Draws parameter sets over every regime: near the defaults, scaled by powers of ten, with
// either sign, zero, subnormal, huge, and the double range's own edges.
class ParameterDraw {
public:
    // The whole sequence of draws follows from the seed and the order of the calls. Adding,
    // dropping or moving a draw changes the values that come after it.
    explicit ParameterDraw(std::uint64_t seed) : random_(seed) {}

    CalculationState cell() {
        // In the order in which cell_state takes its parameters: S, Jph, Rs, Rsh, Jo, n, T.
        static constexpr std::array<double, 7> kDefaults = {0.5, 0.01, 10, 5000, 1e-13, 1, 300};
        std::array<double, 7> p;
        // Drawing in a loop fixes which parameter uses which random numbers. Calls placed directly
        // in the argument list of cell_state would run in an unspecified order.
        for (std::size_t k = 0; k < p.size(); ++k) p[k] = parameter(kDefaults[k]);
        return helvarin::cell_state(p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
    }

    int column() { return std::uniform_int_distribution<int>(0, kColumns - 1)(random_); }
    int row() { return std::uniform_int_distribution<int>(0, kRows - 1)(random_); }

    // Up to three hints in increasing order, some of them close together.
    std::vector<int> rows() {
        std::vector<int> hints;
        const int count = std::uniform_int_distribution<int>(1, 3)(random_);
        for (int k = 0; k < count; ++k) {
            // The chance is drawn even for the first hint, where it has no effect; the test for an
            // empty list keeps back() from being called on one.
            hints.push_back(chance(0.5) || hints.empty() ? row() : hints.back() + 3);
        }
        // A fresh row may lie below an earlier hint: 900, 903 and then 12 become 12, 900, 903.
        // Equal rows are kept.
        std::sort(hints.begin(), hints.end());
        return hints;
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

private:
    double parameter(double standard) {
        static constexpr std::array<double, 12> kEdges = {DBL_MAX, 1.7e308, DBL_MIN, DBL_TRUE_MIN,
                                                          1e-300,  1e300,   1,       1e-7,
                                                          5e-8,    1e6,     1e-20,   709.0};
        // Drawn before the case is chosen, so it uses up a random number even where the sign is
        // ignored: the zero, the unchanged default and the value near the default.
        const double sign = chance(0.2) ? -1 : 1;
        // Ten equally likely outcomes: one gives zero, three the default, two the default scaled
        // by up to a thousand either way, one a value within a factor of two of it, two any
        // magnitude, and one an entry of kEdges. With a default of 10, a negative sign and an
        // exponent of 2, the scaled case returns −1000.
        switch (std::uniform_int_distribution<int>(0, 9)(random_)) {
            case 0:
                return 0;
            case 1:
            case 2:
            case 3:
                return standard;
            case 4:
            case 5:
                return sign * standard * std::pow(10.0, uniform(-3, 3));
            case 6:
                return standard * uniform(0.5, 2);
            case 7:
            case 8:
                // The exponent is uniform rather than the value, so small magnitudes come up as
                // often as large ones. The low end reaches subnormal numbers and the high end
                // stays finite.
                return sign * std::pow(10.0, uniform(-323, 308));
            default:
                // The upper index must stay one below the size of kEdges.
                return sign * kEdges[std::uniform_int_distribution<int>(0, 11)(random_)];
        }
    }

    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    std::mt19937_64 random_;
};

// Base 0 lets the variable be written in decimal, hexadecimal or octal: "0x10" is 16 and "010" is
// 8. Text that is no number gives 0.
std::uint64_t seed_from_environment() {
    const char* text = std::getenv("HELVARIN_SCAN_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 0) : 20240611;
}

// Must not be negative, since it sizes the vectors of pairs and mismatches. Text that is no number
// gives 0, and then nothing is compared.
int pairs_from_environment() {
    const char* text = std::getenv("HELVARIN_SCAN_PAIRS");
    return text != nullptr ? std::atoi(text) : 2000;
}

// One drawn comparison. It is filled in before the threads start and only read afterwards, with
// before ≤ column ≤ after.
struct Pair {
    CalculationState cell;
    int column = 0;
    bool want_overflow = true;
    std::vector<int> hints;
    int before = 0;  // columns whose edges stand in for this one's
    int after = 0;
};

// How many of the drawn columns held each kind of event, to show what the draw reaches.
struct Reach {
    // Atomic because both checking threads count here. A column with accepted rows and a fault
    // counts under both, so the figures can add up to more than the number of pairs.
    std::atomic<int> accepted{0}, fault{0}, overflow{0}, quiet{0};
};

// Draws the pairs and compares each column with the reference, searched once from nothing and
// once from drawn hints and the edges of drawn columns around it; on two threads. Returns one
// line per disagreement.
std::vector<std::string> random_pair_mismatches(std::uint64_t seed, int count, Reach& reach) {
    ParameterDraw draw(seed);
    std::vector<Pair> pairs(count);
    for (Pair& p : pairs) {
        p.cell = draw.cell();
        p.column = draw.column();
        p.want_overflow = draw.chance(0.8);
        p.hints = draw.rows();
        // The remainder lies in 0..column, so the left column never passes the tested one: for
        // column 200, a draw of 750 gives 750 % 201 = 147. Taking the column itself in three draws
        // of ten makes the tightest edges common.
        p.before = draw.chance(0.3) ? p.column : draw.column() % (p.column + 1);
        // The mirror image on the right: remainder 0 gives the last column, and the largest
        // remainder, kColumns − 1 − column, gives the column itself.
        p.after =
            draw.chance(0.3) ? p.column : kColumns - 1 - draw.column() % (kColumns - p.column);
    }
    // One slot for each pair, so the threads write to different strings and need no lock.
    std::vector<std::string> mismatches(count);
    const auto check = [&](int first) {
        // Steps by two: one thread takes the even pairs and the other the odd ones.
        for (int k = first; k < count; k += 2) {
            const Pair& p = pairs[k];
            const double V = voltage_grid()[p.column];
            const ColumnEvents expected = reference_column(p.cell, V, p.want_overflow);
            if (!expected.accepted.empty()) ++reach.accepted;
            if (expected.fault_row >= 0) ++reach.fault;
            if (expected.overflow_row >= 0) ++reach.overflow;
            if (expected.accepted.empty() && expected.fault_row < 0 && expected.overflow_row < 0) {
                ++reach.quiet;
            }
            const ColumnEdges edges =
                column_edges(p.cell, voltage_grid()[p.before], voltage_grid()[p.after]);
            // The outcomes of the two searches are joined, so a disagreement in either one marks
            // the pair.
            const std::string differences =
                compare(p.cell, V, expected,
                        search_column(p.cell, V, p.want_overflow, {}, kNoBudget)) +
                compare(p.cell, V, expected,
                        search_column(p.cell, V, p.want_overflow, p.hints, kNoBudget, &edges));
            if (!differences.empty()) {
                mismatches[k] = describe(p.cell, p.column) + ", overflow wanted " +
                                std::to_string(p.want_overflow) + ", hints " + rows_text(p.hints) +
                                ", edges of columns " + std::to_string(p.before) + " and " +
                                std::to_string(p.after) + ":" + differences + "\n";
            }
        }
    };
    {
        // The helper is joined where this block ends. Without the block it could still be writing
        // when the mismatches are collected below.
        std::jthread helper(check, 1);
        check(0);
    }
    std::vector<std::string> found;
    for (std::string& m : mismatches) {
        if (!m.empty()) found.push_back(std::move(m));
    }
    return found;
}

TEST(SearchColumn, AgreesWithEveryRowOnRandomParametersAndColumns) {
    const std::uint64_t seed = seed_from_environment();
    const int count = pairs_from_environment();
    Reach reach;
    const std::vector<std::string> mismatches = random_pair_mismatches(seed, count, reach);
    std::cout << count << " pairs: " << reach.accepted << " with accepted rows, " << reach.fault
              << " with a fault, " << reach.overflow << " with an overflow, " << reach.quiet
              << " with none of these\n";
    std::string report;
    // Prints at most 20 disagreements; the message still gives the full number. Pairs are drawn
    // one after another, so the same seed gives the same leading pairs under a smaller count.
    for (std::size_t k = 0; k < std::min<std::size_t>(mismatches.size(), 20); ++k) {
        report += mismatches[k];
    }
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " of " << count
                                    << " pairs disagree (HELVARIN_SCAN_SEED=" << seed << "):\n"
                                    << report;
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct ColumnCase {
    const char* name;
    CalculationState cell;
    int column;
};

class SearchColumnCase : public testing::TestWithParam<ColumnCase> {};

// Each search starts from no hint, hints far off and close by, with and without the edges of
// columns around it; all must find what the reference finds, and so must the search that
// gives up at once.
TEST_P(SearchColumnCase, AgreesWithEveryRow) {
    const ColumnCase& c = GetParam();
    const double V = voltage_grid()[c.column];
    // From tightest to widest: the column alone, its neighbours, and the whole grid. The clamping
    // keeps the neighbours inside the grid at the first and last columns.
    const std::vector<ColumnEdges> edges = {
        column_edges(c.cell, V, V),
        column_edges(c.cell, voltage_grid()[std::max(c.column - 1, 0)],
                     voltage_grid()[std::min(c.column + 1, kColumns - 1)]),
        column_edges(c.cell, voltage_grid().front(), voltage_grid().back())};
    for (const bool want_overflow : {true, false}) {
        const ColumnEvents expected = reference_column(c.cell, V, want_overflow);
        // A hint just beyond the start of the first accepted range, or the middle row when nothing
        // is accepted. A range starting at row 500 gives 503.
        const int near =
            expected.accepted.empty() ? kRows / 2 : expected.accepted.front().first + 3;
        for (const std::vector<int>& hints :
             std::vector<std::vector<int>>{{}, {0}, {kRows - 1}, {near}, {0, near, kRows - 1}}) {
            EXPECT_EQ(compare(c.cell, V, expected,
                              search_column(c.cell, V, want_overflow, hints, kNoBudget)),
                      "")
                << "hints " << rows_text(hints) << ", overflow wanted " << want_overflow;
            for (std::size_t k = 0; k < edges.size(); ++k) {
                EXPECT_EQ(
                    compare(c.cell, V, expected,
                            search_column(c.cell, V, want_overflow, hints, kNoBudget, &edges[k])),
                    "")
                    << "hints " << rows_text(hints) << ", edges " << k << ", overflow wanted "
                    << want_overflow;
            }
        }
        // With no budget the search must report that it went through every row, and still find the
        // same events.
        const ColumnEvents every_row = search_column(c.cell, V, want_overflow, {}, 0);
        EXPECT_TRUE(every_row.every_row);
        EXPECT_EQ(compare(c.cell, V, expected, every_row), "") << "every row";
    }
}

// The same seven numbers that ParameterDraw::cell starts from.
const CalculationState kDefault = cell_state(0.5, 0.01, 10, 5000, 1e-13, 1, 300);

INSTANTIATE_TEST_SUITE_P(
    Columns, SearchColumnCase,
    testing::Values(
        ColumnCase{"DefaultAtShortCircuit", kDefault, 200},
        // the crossing climbs by hundreds of rows from one column to the next
        ColumnCase{"DefaultWhereTheCurveIsSteep", kDefault, 959},
        // Rs = −Rsh: I and Imodel rise together and every row of the column is accepted
        ColumnCase{"WholeColumnAccepted", cell_state(1, 0, -1e6, 1e6, 0, 1, 1e6), 200},
        // the exponential overflows from row 112,520 on
        ColumnCase{"OverflowInTheUpperHalf", cell_state(0.5, 0.01, -3000, 5000, 1e-13, 1, 300), 100},
        // ∞ × 0 at M5 from row 112,520 on, after three accepted rows
        ColumnCase{"FaultInTheUpperHalf", cell_state(0, 0.01, -3000, 5000, 1e-13, 1, 300), 100},
        // ∞ × 0 at M5 from row 69,456 on: nothing of the upper half counts
        ColumnCase{"FaultInTheLowerHalf", cell_state(0, 0.01, -10000, 5000, 1e-13, 1, 300), 100},
        // Rs < 0: d rises and falls along the column and is accepted near both crossings
        ColumnCase{"NegativeSeriesResistance", cell_state(0.5, 0.01, -20, 5000, 1e-13, 1, 300), 690},
        ColumnCase{"NegativeTemperature", cell_state(0.5, 0.01, 10, 5000, 1e-13, 1, -300), 100}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

}  // namespace
}  // namespace helvarin
