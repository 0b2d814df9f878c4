// The fit on real measured curves and dense two-diode ones, against the plain unweighted
// least-squares fit of the same model (tests/core/fit_reference.py) within stated tolerances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fit/curve_features.h"
#include "fit/fit.h"
#include "fit/fit_warnings.h"
#include "measurement/measurement.h"
#include "real_curves.h"

namespace helvarin::real_curves {
namespace {

bool warns(const fit::Result& r, const std::string& about) {
    return std::any_of(r.warnings.begin(), r.warnings.end(),
                       [&](const std::string& w) { return w.find(about) != std::string::npos; });
}

void PrintTo(const RealCurve& c, std::ostream* os) { *os << c.file; }

class RealCurveFit : public testing::TestWithParam<RealCurve> {};

TEST_P(RealCurveFit, HoldsAgainstPlainLeastSquares) {
    const RealCurve& c = GetParam();
    const fit::Result r = fit::fit_curves({c.points}, {1, kTemperature, c.cells});
    const Comparison ours = compare(c, r);
    // the curve is as close to the points as plain least squares gets, give or take
    EXPECT_LE(ours.rms, 1.1 * c.plain_rms + 1e-4 * ours.Isc);
    // what is printed is that closeness
    EXPECT_NEAR(r.rms * ours.Isc / ours.rms, 1, 0.1);
    if (c.plain_rms < 3e-3 * ours.Isc) {
        EXPECT_NEAR(ours.pmp / c.measured_pmp, 1, 2e-3);
        EXPECT_FALSE(warns(r, "信頼できません")) << testing::PrintToString(r.warnings);
    }
    // the maximum between the points within 0.2 % of the best point's, and the fit that misses
    // it by more than 0.5 % says so where the plain fit misses the best point by as much (an
    // outdoor cell by 0.83 %, a field module by 1.1 %; the others by 0.42 % at most)
    EXPECT_NEAR(*fit::measured_maximum_power(c.points) / c.measured_pmp, 1, 2e-3);
    EXPECT_EQ(warns(r, "測定の最大電力"),
              std::abs(c.plain_pmp / c.measured_pmp - 1) > fit::kPowerMiss)
        << testing::PrintToString(r.warnings);
}

INSTANTIATE_TEST_SUITE_P(Fit, RealCurveFit, testing::ValuesIn(load_real_curves()),
                         [](const auto& info) {
                             std::string name = info.param.file.substr(0, info.param.file.find('.'));
                             return name;
                         });

fit::Curve read(const std::string& file) {
    fit::Curve curve;
    const auto measured =
        measurement::read_measurement_file(std::string(HELVARIN_REAL_CURVES_DIR) + "/" + file, {});
    for (const auto& p : measured.points) curve.push_back({p.V, p.I});
    return curve;
}

TEST(RealCurveWarnings, NameTheStepOfAModuleWithABypassDiodeOpen) {
    const fit::Result r =
        fit::fit_curves({read("sdle_field_module_3_steps.csv")}, {1, kTemperature, 72});
    const auto step = std::find_if(r.warnings.begin(), r.warnings.end(), [](const auto& w) {
        return w.find("V 付近に段があります") != std::string::npos;
    });
    ASSERT_NE(step, r.warnings.end()) << testing::PrintToString(r.warnings);
    // the current falls from 2.04 A to 1.32 A between 18.2 V and 22.3 V
    const double at = std::stod(step->substr(step->find("曲線の ") + std::string("曲線の ").size()));
    EXPECT_GT(at, 18.2);
    EXPECT_LT(at, 22.3);
}

TEST(RealCurveWarnings, ASmallSystematicMisfitIsGivenItsSize) {
    const fit::Result r =
        fit::fit_curves({read("two_diode_module_a.csv")}, {1, kTemperature, 60});
    EXPECT_TRUE(warns(r, "1 ダイオードモデルからの小さな系統的なずれ (Isc の 0.058 %)"))
        << testing::PrintToString(r.warnings);
}

TEST(RealCurveWarnings, ASmoothCurveHasNoStep) {
    for (const RealCurve& c : load_real_curves()) {
        const fit::Result r = fit::fit_curves({c.points}, {1, kTemperature, c.cells});
        EXPECT_FALSE(warns(r, "段があります")) << c.file;
    }
}

}  // namespace
}  // namespace helvarin::real_curves
