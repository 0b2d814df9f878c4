// A slider's fraction along a quantity's range and the value at a fraction, on both scales.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "quantities/quantities.h"
#include "quantities/slider_scale.h"

using helvarin::quantities::Condition;
using helvarin::quantities::ConditionQuantity;
using helvarin::quantities::Input;
using helvarin::quantities::InputQuantity;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::quantity;
using helvarin::quantities::slider_fraction;
using helvarin::quantities::slider_value;

namespace helvarin {
namespace {

const ConditionQuantity& light = quantity(Condition::Light);              // 1 … 2000, logarithmic
const ConditionQuantity& temperature = quantity(Condition::Temperature);  // 200 … 400, linear

// One row serves both directions: the first test turns fraction into value and back, the second
// only value into fraction.
struct Point {
    const ConditionQuantity* q;
    double fraction;
    double value;
};

TEST(SliderScale, ValueAndFractionMeetAtTheEndsAndTheMiddle) {
    // The logarithmic middle is the geometric mean, sqrt(1 · 2000) ≈ 44.7, while a quarter of the
    // linear range is 200 + 0.25 · 200 = 250.
    const Point points[] = {
        {&light, 0, 1},
        {&light, 0.5, std::sqrt(2000.0)},
        {&light, 1, 2000},
        {&temperature, 0, 200},
        {&temperature, 0.25, 250},
        {&temperature, 1, 400},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.q->ascii_name << " at " << p.fraction);
        // The tolerance scales with the value, but the fraction's is absolute, since a fraction of
        // 0 would leave a relative one no room.
        EXPECT_NEAR(slider_value(*p.q, p.fraction), p.value, 1e-12 * p.value);
        EXPECT_NEAR(slider_fraction(*p.q, p.value), p.fraction, 1e-12);
    }
}

TEST(SliderScale, AValueOffTheRangeGivesTheNearerEndAndOneNowhereOnItTheLowEnd) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero and −3 have no logarithm and NaN has no place in any order, yet they must give a usable
    // fraction.
    const Point points[] = {
        {&light, 0, 0.5},  {&light, 1, 1e6},      {&light, 0, 0},           {&light, 0, -3},
        {&light, 0, nan},  {&temperature, 0, 10}, {&temperature, 1, 1000},  {&temperature, 0, nan},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.q->ascii_name << " of " << p.value);
        // Compared exactly, because an end must be 0 or 1 itself and not a rounded neighbour.
        EXPECT_EQ(slider_fraction(*p.q, p.value), p.fraction);
    }
}

TEST(SliderScale, TheInputsLogarithmicScalesSpreadTheirDecadesEvenly) {
    const InputQuantity& rsh = kInputQuantities[static_cast<int>(Input::Rsh)];  // 10 … 1e7
    ASSERT_TRUE(rsh.slider_logarithmic);
    // The range spans six decades: 1e4 lies three above 10, so 3 / 6 = 0.5, and a third of the way
    // is two decades up, 1e3.
    EXPECT_NEAR(slider_fraction(rsh, 1e4), 0.5, 1e-12);
    EXPECT_NEAR(slider_value(rsh, 1.0 / 3), 1e3, 1e-9);
}

}  // namespace
}  // namespace helvarin
