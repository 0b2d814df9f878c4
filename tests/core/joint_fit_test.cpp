#include "fit/joint_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "measurement/measurement_file.h"

using helvarin::quantities::InputValues;

namespace helvarin::fit {
namespace {

using conditions::Conditions;

constexpr double kReferenceTemperature = 298.15;
const conditions::MaterialValues kSilicon = conditions::kMaterials[0].values;

// A cell at 1000 W/m² and 298.15 K, as the window's inputs.
struct Cell {
    double S, Jph, Rs, Rsh, Jo, n;
    InputValues inputs() const { return {S, Jph, Rs, Rsh, Jo, n, kReferenceTemperature}; }
};

// The cell translated to `at`, measured at 100 points from 0 V to just beyond its Voc with
// Gaussian noise of `noise`·|Isc| on the current.
Curve measured(const Cell& cell, const Conditions& at, double noise, unsigned seed) {
    const InputValues v = conditions::translate(cell.inputs(), at, kSilicon);
    const auto physical = exact::cell_from_inputs(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    const double Voc = exact::voltage_at(physical, 0);
    const double Isc = std::abs(exact::current_at(physical, 0));
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss;
    Curve curve;
    for (int i = 0; i < 100; ++i) {
        const double V = 1.05 * Voc * i / 99;
        curve.push_back({V, exact::current_at(physical, V) + noise * Isc * gauss(random)});
    }
    return curve;
}

// 1000 W/m² at 25 °C, 500 W/m² at 50 °C, 200 W/m² at 0 °C.
const std::vector<Conditions> kThreeConditions = {{1000, 298.15}, {500, 323.15}, {200, 273.15}};

std::vector<Curve> measured_at(const Cell& cell, const std::vector<Conditions>& at, double noise,
                               unsigned seed) {
    std::vector<Curve> curves;
    for (const Conditions& c : at) curves.push_back(measured(cell, c, noise, seed++));
    return curves;
}

Reference reference_of(const Cell& cell) { return {cell.S, 1, kReferenceTemperature, kSilicon}; }

struct JointCase {
    const char* name;
    Cell cell;
    unsigned seed;
};
void PrintTo(const JointCase& c, std::ostream* os) { *os << c.name; }

class ThreeConditions : public testing::TestWithParam<JointCase> {};

// 0.1 % noise: the reference cell back within Jph 0.5 %, n 3 %, Rs 15 %, Rsh 25 % and Jo a
// factor of 3, with standard errors, and residuals of the noise's size on every curve.
TEST_P(ThreeConditions, GiveBackTheReferenceCell) {
    const JointCase& c = GetParam();
    const Result r = fit_across_conditions(measured_at(c.cell, kThreeConditions, 1e-3, c.seed),
                                           kThreeConditions, reference_of(c.cell));
    EXPECT_TRUE(r.translated);
    EXPECT_NEAR(r.inputs.Jph.value / c.cell.Jph, 1, 0.005);
    EXPECT_NEAR(r.inputs.n.value / c.cell.n, 1, 0.03);
    EXPECT_NEAR(r.inputs.Rs.value / c.cell.Rs, 1, 0.15);
    EXPECT_NEAR(r.inputs.Rsh.value / c.cell.Rsh, 1, 0.25);
    EXPECT_LT(std::abs(std::log(r.inputs.Jo.value / c.cell.Jo)), std::log(3.0));
    for (const Estimate* e : {&r.inputs.Jph, &r.inputs.Jo, &r.inputs.n, &r.inputs.Rs}) {
        EXPECT_TRUE(std::isfinite(e->error) && e->error > 0) << e->value;
    }
    // The truth within three of the fitted n's standard errors: the errors are not too small.
    EXPECT_LE(std::abs(r.inputs.n.value - c.cell.n), 3 * r.inputs.n.error);
    ASSERT_EQ(r.residuals.size(), 3u);
    ASSERT_EQ(r.curve_cells.size(), 3u);
    EXPECT_NEAR(r.curve_cells[2].IL / r.cell.IL,
                0.2 * (1 + kSilicon.jsc_coefficient * (273.15 - 298.15)), 1e-12);
    EXPECT_NEAR(r.rms, 1e-3, 3e-4);
}

INSTANTIATE_TEST_SUITE_P(JointFit, ThreeConditions,
                         testing::Values(JointCase{"Silicon", {1, 0.035, 0.5, 1000, 1e-12, 1.2}, 1},
                                         JointCase{
                                             "LargeCell", {100, 0.038, 0.004, 20, 2e-12, 1.1}, 7},
                                         JointCase{"Default", {0.5, 0.01, 10, 5000, 1e-13, 1}, 11},
                                         JointCase{"LeakyCell", {1, 0.03, 1, 300, 1e-10, 1.5}, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

// Curves of one condition are the fit of today, bit for bit: the cell as measured, whatever the
// light and the reference temperature say.
TEST(JointFit, OneConditionIsTheFitAsMeasured) {
    const Cell cell{1, 0.035, 0.5, 1000, 1e-12, 1.2};
    const std::vector<Conditions> at(2, Conditions{500, 310});
    const auto curves = measured_at(cell, at, 1e-3, 3);
    const Result joint = fit_across_conditions(curves, at, reference_of(cell));
    const Result alone = fit_curves(curves, {cell.S, 310, 1});
    EXPECT_FALSE(joint.translated);
    EXPECT_EQ(joint.inputs.Jph.value, alone.inputs.Jph.value);
    EXPECT_EQ(joint.inputs.Jo.value, alone.inputs.Jo.value);
    EXPECT_EQ(joint.inputs.n.value, alone.inputs.n.value);
    EXPECT_EQ(joint.rms, alone.rms);
}

// Exact curves at two temperatures in the same light: the translation's own arithmetic.
TEST(JointFit, ExactCurvesGiveTheCellToRounding) {
    const Cell cell{1, 0.035, 0.5, 1000, 1e-12, 1.2};
    const std::vector<Conditions> at = {{1000, 298.15}, {1000, 338.15}, {800, 288.15}};
    const Result r = fit_across_conditions(measured_at(cell, at, 0, 1), at, reference_of(cell));
    EXPECT_NEAR(r.inputs.Jph.value / cell.Jph, 1, 1e-7);
    EXPECT_NEAR(r.inputs.Jo.value / cell.Jo, 1, 1e-5);
    EXPECT_NEAR(r.inputs.n.value / cell.n, 1, 1e-6);
    EXPECT_NEAR(r.inputs.Rs.value / cell.Rs, 1, 1e-5);
    EXPECT_NEAR(r.inputs.Rsh.value / cell.Rsh, 1, 1e-4);
    EXPECT_LT(r.rms, 1e-8);
}

// A cell measured at 1000 and at 500 W/m²: each curve's RMS is over its own |Isc|, whether the
// lights are stated and the fit translates the cell or they are taken as one condition and one
// cell fits both as measured.
struct OwnCurrentCase {
    const char* name;
    std::vector<Conditions> stated;
};
void PrintTo(const OwnCurrentCase& c, std::ostream* os) { *os << c.name; }

class EachCurvesRms : public testing::TestWithParam<OwnCurrentCase> {};

TEST_P(EachCurvesRms, IsOverItsOwnShortCircuitCurrent) {
    const Cell cell{1, 0.035, 0.5, 1000, 1e-12, 1.2};
    const std::vector<Conditions> lit = {{1000, 298.15}, {500, 298.15}};
    const std::vector<Curve> curves = measured_at(cell, lit, 1e-3, 9);
    const Result r = fit_across_conditions(curves, GetParam().stated, reference_of(cell));
    ASSERT_EQ(r.residuals.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const exact::DiodeCell& seen = r.translated ? r.curve_cells[k] : r.cell;
        double amperes = 0, relative = 0;
        for (std::size_t i = 0; i < curves[k].size(); ++i) {
            const double miss = exact::current_at(seen, curves[k][i].V) - curves[k][i].I;
            amperes += miss * miss;
            relative += r.residuals[k][i] * r.residuals[k][i];
        }
        // the curve's |Isc| as its first point, at 0 V, shows it within its 0.1 % noise
        EXPECT_NEAR(std::sqrt(amperes / relative) / std::abs(curves[k].front().I), 1, 3e-3) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    JointFit, EachCurvesRms,
    testing::Values(OwnCurrentCase{"LightsStated", {{1000, 298.15}, {500, 298.15}}},
                    OwnCurrentCase{"TakenAsOneCondition", {{1000, 298.15}, {1000, 298.15}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::vector<Conditions> at;
    Reference reference;
    const char* says;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class JointRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(JointRefused, WithAClearReason) {
    const Cell cell{1, 0.035, 0.5, 1000, 1e-12, 1.2};
    const auto curves = measured_at(cell, kThreeConditions, 0, 1);
    try {
        fit_across_conditions(curves, GetParam().at, GetParam().reference);
        FAIL() << "no refusal";
    } catch (const Refusal& e) {
        EXPECT_NE(e.Message.find(GetParam().says), std::string::npos) << e.Message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    JointFit, JointRefused,
    testing::Values(
        RefusedCase{"ConditionsPerCurve", {{1000, 298.15}}, {}, "曲線ごと"},
        RefusedCase{"DarkCurve", {{1000, 298.15}, {0, 298.15}, {200, 273.15}}, {}, "光の強さ"},
        RefusedCase{"NoTemperature", {{1000, 298.15}, {500, -3}, {200, 273.15}}, {}, "セル温度"},
        RefusedCase{"NoBandGap", kThreeConditions, {1, 1, 298.15, {0, 0, 0}}, "バンドギャップ"},
        RefusedCase{"NoReferenceTemperature", kThreeConditions, {1, 1, 0, kSilicon}, "温度"},
        RefusedCase{"Untranslatable", kThreeConditions, {1, 1, 298.15, {1.1, 5, 0}}, "変換"}),
    [](const auto& info) { return std::string(info.param.name); });

// The three curves as an ivcurves file states them (tests/core/conditions_reference.py): the
// file's own light and temperature, and the fit beside a plain SciPy least-squares fit of the
// same objective, started from a grid: RMS no worse than 1 % above it, the values within a
// fraction of their own standard errors' size.
TEST(JointFit, FileConditionsMatchAPlainLeastSquaresFit) {
    const std::string dir = HELVARIN_MEASUREMENTS_DIR;
    const auto file = measurement::read_measurement_source(dir + "/three_conditions.json", {});
    std::vector<Curve> curves;
    std::vector<Conditions> at;
    for (const auto& c : file.curves) {
        ASSERT_TRUE(c.light && c.temperature);
        Curve curve;
        for (const auto& p : c.points) curve.push_back({p.V, p.I});
        curves.push_back(curve);
        at.push_back({*c.light, *c.temperature});
    }
    ASSERT_EQ(at.size(), kThreeConditions.size());
    for (std::size_t k = 0; k < at.size(); ++k) {
        EXPECT_EQ(at[k].light, kThreeConditions[k].light);
        EXPECT_EQ(at[k].temperature, kThreeConditions[k].temperature);
    }
    const Result r = fit_across_conditions(
        curves, at, {1, 1, kReferenceTemperature, {1.121, -0.0002677, 0.0005}});

    std::ifstream table(dir + "/three_conditions_plain_fit.csv");
    std::string heading, row;
    std::getline(table, heading);
    std::getline(table, row);
    double plain[6];  // Jph, Jo, n, Rs, Rsh, rms
    ASSERT_EQ(std::sscanf(row.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &plain[0], &plain[1], &plain[2],
                          &plain[3], &plain[4], &plain[5]),
              6);
    EXPECT_LE(r.rms, 1.01 * plain[5]);
    EXPECT_NEAR(r.inputs.Jph.value / plain[0], 1, 2e-4);
    EXPECT_NEAR(r.inputs.Jo.value / plain[1], 1, 0.05);
    EXPECT_NEAR(r.inputs.n.value / plain[2], 1, 3e-3);
    EXPECT_NEAR(r.inputs.Rs.value / plain[3], 1, 0.01);
    EXPECT_NEAR(r.inputs.Rsh.value / plain[4], 1, 0.03);
}

}  // namespace
}  // namespace helvarin::fit
