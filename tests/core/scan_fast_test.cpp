#include "classic/scan_fast.h"

#include <gtest/gtest.h>

#include "scan_recording.h"

using helvarin::classic::CalculationState;
using helvarin::classic::scan_exhaustive;

namespace helvarin {
namespace {

struct ScanCase {
    const char* name;
    CalculationState cell;
    int stop_at = 0;  // the accepted point at which the sink throws, 0 for none
};

// Whole scans whose exhaustive reference ends within the first columns, so that it is quick:
// a fault in the model, or a sink that throws.
class FastScanEndingEarly : public testing::TestWithParam<ScanCase> {};

TEST_P(FastScanEndingEarly, MatchesTheExhaustiveScan) {
    const ScanCase& c = GetParam();
    const ScanRecord expected = record_scan(c.cell, scan_exhaustive, false, c.stop_at);
    const ScanRecord actual = record_scan(c.cell, fast, true, c.stop_at);
    ASSERT_NE(expected.ending, "");
    EXPECT_EQ(first_difference(expected, actual), "");
}

INSTANTIATE_TEST_SUITE_P(
    Scans, FastScanEndingEarly,
    testing::Values(
        // Vd ÷ n·k·T too large for a double, below the rows whose exponential overflowed
        ScanCase{"DiodeArgOverflowsAfterTheExponential",
                 cell_state(0.5, 0.01, 5e8, 5000, 1e-13, 1e-300, 300)},
        // (e − 1) × I0 too large for a double while e itself is finite
        ScanCase{"DiodeCurrentOverflows", cell_state(1, 0.01, -5000, 5000, 1e10, 1, 300)},
        // Vd ÷ Rsh from a subnormal shunt resistance, halfway up the first column
        ScanCase{"ModelCurrentOverflowsMidColumn",
                 cell_state(0.5, 0.01, 10, 1.113e-309, 1e-13, 1, 300)},
        // the same at the first row of the second column, where every row of a column is alike
        ScanCase{"ModelCurrentOverflowsAtAColumnStart",
                 cell_state(1.7996881, -1e308, 0, 1e-306, 0, 1, 300)},
        ScanCase{"SinkThrowsAtTheFifthAcceptedPoint",
                 cell_state(0.5, 0.01, 10, 5000, 1e-13, 1, 300), 5},
        // Rs = −Rsh and Jph·S = −V ÷ Rsh: every row of the first column is accepted, as one
        // range of rows that the scan hands on without evaluating them
        ScanCase{"SinkThrowsInAColumnOfAcceptedRows", cell_state(1, -2e-7, -1e6, 1e6, 0, 1, 1e6),
                 1000},
        // the same with a diode current: rows 0 to 54,391 of the first column are accepted, and
        // Id changes from row to row, so a stale Id would show where the sink stops the scan
        ScanCase{"SinkThrowsAmidAcceptedRowsWithADiodeCurrent",
                 cell_state(1, -2e-7, -1e6, 1e6, 1e-9, 1, 1e6), 30000}),
    [](const testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

}  // namespace
}  // namespace helvarin
