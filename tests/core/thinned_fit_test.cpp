// A dense curve is fitted from points taken evenly from it: the same cell as from every point,
// within the standard errors, and the fit says how many it used.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "fit/fit.h"
#include "fit/thinned_curves.h"

namespace helvarin::fit {
namespace {

// `points` points from 0 V to just beyond Voc with Gaussian noise of 0.1 % of |Isc|.
Curve dense_curve(int points, unsigned seed) {
    const exact::DiodeCell cell = exact::cell_from_inputs(1, 0.035, 0.5, 1000, 1e-12, 1.2, 300);
    const double Voc = exact::voltage_at(cell, 0);
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0, 3.5e-5);
    Curve curve;
    for (int i = 0; i < points; ++i) {
        const double V = 1.05 * Voc * i / (points - 1);
        curve.push_back({V, exact::current_at(cell, V) + gauss(random)});
    }
    return curve;
}

TEST(ThinnedCurves, KeepEvenlySpacedPointsAndBothEnds) {
    const Curve a = dense_curve(9001, 1), b = dense_curve(3001, 2);
    const std::vector<Curve> thinned = thinned_curves({a, b}, 3000);
    ASSERT_EQ(thinned.size(), 2u);
    EXPECT_EQ(thinned[0].size(), 2249u);  // each curve by the same ratio, 3000 / 12002
    EXPECT_EQ(thinned[1].size(), 750u);
    for (std::size_t k = 0; k < 2; ++k) {
        const Curve& from = k == 0 ? a : b;
        EXPECT_EQ(thinned[k].front().V, from.front().V);
        EXPECT_EQ(thinned[k].back().V, from.back().V);
    }
    EXPECT_EQ(thinned[0][1].V, a[4].V);  // 9000 / 2248 steps: about every fourth point
    const std::vector<Curve> within = thinned_curves({a, b}, 12002);
    EXPECT_EQ(within[0].size(), a.size());
    EXPECT_EQ(within[1].size(), b.size());
}

// The difference between the two fits has the spread of the thinned fit's errors times
// sqrt(1 − 5000/15000), 0.82 of them: three of them leave a seed chosen at random about one
// chance in a thousand to fail.
TEST(ThinnedFit, AgreesWithTheFullFitWithinItsErrors) {
    const std::vector<Curve> curves = {dense_curve(15000, 7)};
    const CurveConditions conditions{1, 300, 1};
    const Result thinned = fit_curves(curves, conditions);
    const Result full = fit_curves(curves, conditions, std::numeric_limits<std::size_t>::max());
    const Estimate Inputs::*inputs[] = {&Inputs::Jph, &Inputs::Jo, &Inputs::n, &Inputs::Rs,
                                        &Inputs::Rsh};
    for (const auto input : inputs) {
        const Estimate& t = thinned.inputs.*input;
        const Estimate& f = full.inputs.*input;
        EXPECT_LT(std::abs(t.value - f.value), 3 * t.error) << t.value << " " << f.value;
        EXPECT_GT(t.error, f.error);
    }
    EXPECT_EQ(thinned.residuals[0].size(), kMostFitPoints);
    EXPECT_EQ(full.residuals[0].size(), 15000u);
    ASSERT_FALSE(thinned.warnings.empty());
    EXPECT_EQ(thinned.warnings.back(), thinning_note(5000, 15000));
    EXPECT_TRUE(full.warnings.empty());
}

}  // namespace
}  // namespace helvarin::fit
