/*
 * Pins the voltage and current grids to the last bit, first against recorded values at the ends
 * and around zero, then against the same accumulation repeated at run time. The comparisons are
 * exact because the rounding error gathered step by step is part of the expected values.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "classic/grid.h"

using helvarin::classic::current_after_grid;
using helvarin::classic::current_grid;
using helvarin::classic::voltage_after_grid;
using helvarin::classic::voltage_grid;

namespace helvarin {
namespace {

TEST(Grid, VoltagesAccumulateFromMinusPointTwo) {
    const auto v = voltage_grid();
    ASSERT_EQ(v.size(), 1000u);
    EXPECT_EQ(v.front(), -0.2);
    EXPECT_EQ(v[200], 1.5959455978986625e-16);  // the nominal 0 V column
    EXPECT_EQ(v.back(), 0.7990000000000008);
    EXPECT_EQ(voltage_after_grid(), 0.8000000000000008);
}

TEST(Grid, CurrentsAccumulateFromMinusFivePointOneMilliamperes) {
    const auto i = current_grid();
    // Rounding decides the count: from -0.0051 to 0.01 is nominally 151000 steps, but the value
    // reached after them is 0.00999999999999532, still below 0.01, so it becomes one more entry.
    ASSERT_EQ(i.size(), 151001u);
    EXPECT_EQ(i.front(), -0.0051);
    EXPECT_EQ(i[50999], -9.999999955333729e-08);
    EXPECT_EQ(i[51000], 4.46662707702058e-16);  // the row nearest zero
    EXPECT_EQ(i[51001], 1.000000004466627e-07);
    EXPECT_EQ(i.back(), 0.00999999999999532);
    EXPECT_EQ(current_after_grid(), 0.01000009999999532);
}

// The grids are built by the compiler; its constant arithmetic must round the way the
// processor's does. The volatile step keeps this accumulation at run time.
std::vector<double> accumulated_at_run_time(double start, double step, double bound) {
    volatile double run_time_step = step;
    std::vector<double> values;
    for (double value = start; value < bound;
         value = static_cast<double>(static_cast<long double>(value) + run_time_step)) {
        values.push_back(value);
    }
    return values;
}

TEST(Grid, EqualsTheAccumulationAtRunTime) {
    const std::vector<double> v = accumulated_at_run_time(-0.2, 0.001, 0.8);
    const std::vector<double> i = accumulated_at_run_time(-0.0051, 1e-7, 0.01);
    // memcmp compares bit patterns, so even 0.0 and -0.0 would differ. The sizes are asserted
    // first to keep it from reading past the end of a shorter array.
    ASSERT_EQ(voltage_grid().size(), v.size());
    ASSERT_EQ(current_grid().size(), i.size());
    EXPECT_EQ(std::memcmp(voltage_grid().data(), v.data(), v.size() * sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(current_grid().data(), i.data(), i.size() * sizeof(double)), 0);
}

}  // namespace
}  // namespace helvarin
