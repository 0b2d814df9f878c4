#include <gtest/gtest.h>

#include "helvarin/scan_fast.h"
#include "scan_recording.h"

namespace helvarin {
namespace {

void fast(CalculationState& state, ScanSink& sink) { scan_fast(state, sink); }

struct GridCase {
    const char* name;
    CalculationState cell;
};

// The fast scan against every point of the grid: each case costs a full exhaustive scan.
class FastScanFullGrid : public testing::TestWithParam<GridCase> {};

TEST_P(FastScanFullGrid, MatchesTheExhaustiveScan) {
    const GridCase& c = GetParam();
    const ScanRecord expected = record_scan(c.cell, scan_exhaustive, false);
    const ScanRecord actual = record_scan(c.cell, fast, true);
    EXPECT_EQ(first_difference(expected, actual), "");
}

INSTANTIATE_TEST_SUITE_P(
    Scans, FastScanFullGrid,
    testing::Values(
        GridCase{"Default", cell_state(0.5, 0.01, 10, 5000, 1e-13, 1, 300)},
        GridCase{"ReverseBiasPower", cell_state(0.5, 0.004, 10, 5000, 1e-6, 1, 300)},
        GridCase{"PhotocurrentOutsideTheGrid", cell_state(1, 0.01, 10, 5000, 1e-13, 1, 300)},
        GridCase{"IdealityTwo", cell_state(0.5, 0.01, 10, 5000, 1e-13, 2, 300)},
        GridCase{"HugeShunt", cell_state(0.5, 0.01, 10, 1e7, 1e-13, 1, 300)},
        GridCase{"OneKelvin", cell_state(0.5, 0.01, 10, 5000, 1e-13, 1, 1)},
        GridCase{"OneKelvinNoArea", cell_state(0, 0.01, 10, 5000, 1e-13, 1, 1)},
        GridCase{"IdealityZero", cell_state(0.5, 0.01, 10, 5000, 1e-13, 0, 300)},
        GridCase{"ShuntZero", cell_state(0.5, 0.01, 10, 0, 1e-13, 1, 300)},
        // n·k·T so small that Vd ÷ n·k·T overflows once |V| passes 0.2 V: the first such
        // point opens column 401, and its I0 and Id are those of column 400's last row
        GridCase{"DiodeArgOverflowsAtAColumnStart",
                 cell_state(0.5, 0.01, 0, 5000, 1e-13, 4.32e-308, 300)}),
    [](const testing::TestParamInfo<GridCase>& info) { return info.param.name; });

}  // namespace
}  // namespace helvarin
