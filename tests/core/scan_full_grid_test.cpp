#include <gtest/gtest.h>

#include "classic/scan_fast.h"
#include "scan_recording.h"

using helvarin::classic::CalculationState;
using helvarin::classic::scan_exhaustive;

namespace helvarin {
namespace {

struct GridCase {
    const char* name;
    CalculationState cell;
    int stop_at = 0;  // the accepted point at which the sink throws, 0 for none
};

// The fast scan against every point of the grid: each case costs a full exhaustive scan.
class FastScanFullGrid : public testing::TestWithParam<GridCase> {};

TEST_P(FastScanFullGrid, MatchesTheExhaustiveScan) {
    const GridCase& c = GetParam();
    const ScanRecord expected = record_scan(c.cell, scan_exhaustive, false, c.stop_at);
    const ScanRecord actual = record_scan(c.cell, fast, true, c.stop_at);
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
                 cell_state(0.5, 0.01, 0, 5000, 1e-13, 4.32e-308, 300)},
        // Rs = −Rsh: I − Vd ÷ Rsh hardly changes along a column, and 15,114,408 points are
        // accepted, in the 101 columns from −0.05 V to 0.05 V, most of them whole
        GridCase{"FlatCurve", cell_state(1, 0, -1e6, 1e6, 0, 1, 1e6)},
        // the same with a diode current: 5,553,705 points in 252 columns
        GridCase{"FlatCurveWithADiodeCurrent", cell_state(1, 0, -1e6, 1e6, 1e-9, 1, 1e6)},
        // a whole run on these inputs ends when the short-circuit slope divides by zero at
        // the 8,991,897th accepted point, the last row of the column at 0.009 V
        GridCase{"FlatCurveStoppedBySink", cell_state(1, 0, -1e6, 1e6, 0, 1, 1e6), 8991897}),
    [](const testing::TestParamInfo<GridCase>& info) { return info.param.name; });

}  // namespace
}  // namespace helvarin
