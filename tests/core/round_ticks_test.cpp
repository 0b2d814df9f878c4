/*
 * Checks the step, decimals and tick values that round_ticks gives for a range and a number of
 * parts, one table row per case. A tick may fall on the high edge but not on the low one: 0 to 10
 * in 5 parts starts at 2 and ends at 10. A range that is empty, reversed or infinite gives step 0
 * and no values.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "common/round_step.h"

using helvarin::common::round_ticks;
using helvarin::common::RoundTicks;

namespace helvarin {
namespace {

struct TickCase {
    const char* name;
    double low, high;
    int parts;
    double step;
    int decimals;
    std::vector<double> values;
};

class Ticks : public testing::TestWithParam<TickCase> {};

// Doubles are compared exactly, so the table must hold the computed value: 3 × 0.2 is
// 0.6000000000000001, not 0.6.
TEST_P(Ticks, FallOnRoundMultiplesInsideTheRange) {
    const TickCase& c = GetParam();
    const RoundTicks ticks = round_ticks(c.low, c.high, c.parts);
    EXPECT_EQ(ticks.step, c.step);
    EXPECT_EQ(ticks.decimals, c.decimals);
    EXPECT_EQ(ticks.values, c.values);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The main window's current range in mA, a voltage range, a range below the low edge's tick,
// and ranges with no ticks.
INSTANTIATE_TEST_SUITE_P(
    Ranges, Ticks,
    testing::Values(TickCase{"Currents", -5.1, 10, 6, 5, 0, {-5, 0, 5, 10}},
                    TickCase{
                        "Voltages", -0.2, 0.8, 6, 0.2, 1, {0, 0.2, 0.4, 0.6000000000000001, 0.8}},
                    TickCase{"LowEdgeOnATick", 0, 10, 5, 2, 0, {2, 4, 6, 8, 10}},
                    TickCase{"Empty", 1, 1, 5, 0, 0, {}}, TickCase{"Reversed", 2, 1, 5, 0, 0, {}},
                    TickCase{"Endless", 0, kInfinity, 5, 0, 0, {}}),
    [](const testing::TestParamInfo<TickCase>& info) { return info.param.name; });

}  // namespace
}  // namespace helvarin
