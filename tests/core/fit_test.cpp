/*
 * Fits curves made from known cells and compares what comes back with what went in. Cell holds the
 * inputs, physical() turns them into the diode cell, measured() samples its current with seeded
 * noise, and fit_curves or fit_across_conditions returns a Result whose estimates, errors,
 * warnings and residuals are checked. Other tests give the fit what it must refuse, or curves from
 * the ivcurves sets with their true parameters. Most warnings are recognised by pieces of their
 * Japanese text, so the language in use is a state the tests share.
 */
#include "fit/fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "fit/curve_features.h"
#include "fit/fit_warnings.h"
#include "fit/joint_fit.h"
#include "ivcurves_sets.h"
#include "text/language.h"

using helvarin::common::Exception;

namespace helvarin::fit {
namespace {

// Curves are computed and fitted at this one temperature. The fit sees n and T together in the
// diode's voltage scale, so a difference between the two uses would come back as a wrong n.
constexpr double kTemperature = 300;

// The seven inputs without T, as the window reads them.
struct Cell {
    // The cases below fill these in this order, which is not the order of estimates() and
    // values().
    double S, Jph, Rs, Rsh, Jo, n;
    exact::DiodeCell physical() const {
        return exact::cell_from_inputs(S, Jph, Rs, Rsh, Jo, n, kTemperature);
    }
};

// 100 points from 0 V to just beyond Voc, with Gaussian noise on the current of `noise`·|Isc|.
Curve measured(const std::vector<exact::DiodeCell>& in_parallel, double noise, unsigned seed) {
    // Cells in parallel share the voltage and add their currents.
    const auto current = [&](double V) {
        double I = 0;
        for (const auto& cell : in_parallel) I += exact::current_at(cell, V);
        return I;
    };
    double Voc = 0;
    // The largest open-circuit voltage of the cells sets the range, so that the sweep passes the
    // knee of each.
    for (const auto& cell : in_parallel) Voc = std::max(Voc, exact::voltage_at(cell, 0));
    const double Isc = std::abs(current(0));
    // A fixed seed gives the same noise on each run, but the standard leaves the method of
    // normal_distribution open, so another library may draw other noise from the same seed.
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss;
    Curve curve;
    for (int i = 0; i < 100; ++i) {
        // The first point is at 0 V and the last at 1.05 Voc, so the current of a single cell
        // changes sign within the curve.
        const double V = 1.05 * Voc * i / 99;
        // The noise has the same size in amperes at every voltage: with 1e-3 and an Isc of 35 mA
        // its standard deviation is 35 µA.
        curve.push_back({V, current(V) + noise * Isc * gauss(random)});
    }
    return curve;
}

// The order here has to match values() and kInputNames, since the tests compare the three by
// index.
std::vector<Estimate> estimates(const Result& r) {
    return {r.inputs.Jph, r.inputs.Jo, r.inputs.n, r.inputs.Rs, r.inputs.Rsh};
}
std::vector<double> values(const Cell& c) { return {c.Jph, c.Jo, c.n, c.Rs, c.Rsh}; }
constexpr const char* kInputNames[] = {"Jph", "Jo", "n", "Rs", "Rsh"};

// Looks for a piece of the text, so a test can name the part that matters and leave out fitted
// numbers.
bool warns(const Result& r, const std::string& about) {
    return std::any_of(r.warnings.begin(), r.warnings.end(),
                       [&](const std::string& w) { return w.find(about) != std::string::npos; });
}

struct NoisyCase {
    const char* name;
    Cell cell;
    unsigned seed;
};
// GoogleTest finds PrintTo through the type's own namespace and then prints the case's name in
// place of its raw bytes.
void PrintTo(const NoisyCase& c, std::ostream* os) { *os << c.name; }

class NoisyCurve : public testing::TestWithParam<NoisyCase> {};

// 0.1 % noise: every parameter within two of its standard errors, and no warning.
TEST_P(NoisyCurve, GivesTheParametersBackWithinTheirErrors) {
    const NoisyCase& c = GetParam();
    const Result r =
        fit_curves({measured({c.cell.physical()}, 1e-3, c.seed)}, {c.cell.S, kTemperature, 1});
    const auto fitted = estimates(r);
    const auto truth = values(c.cell);
    // Even right errors leave a parameter outside two of them about one time in twenty. The fixed
    // seeds make the outcome repeatable; a new seed or cell may need another draw.
    for (int k = 0; k < 5; ++k) {
        EXPECT_LE(std::abs(fitted[k].value - truth[k]), 2 * fitted[k].error)
            << kInputNames[k] << " " << fitted[k].value << " ± " << fitted[k].error;
    }
    // The rms is a share of Isc, as the noise is, so it comes out near the 1e-3 put in.
    EXPECT_NEAR(r.rms, 1e-3, 3e-4);
    // The text after << is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
}

// The fit ends where the gradient vanishes, not wherever the cost stops falling by more than its
// rounding: data moved by one ulp, as another build's arithmetic moves the residuals, move the
// fitted inputs by far less than 1e-9.
TEST_P(NoisyCurve, MovesNoFurtherThanItsDataWhenTheyMoveByAnUlp) {
    const NoisyCase& c = GetParam();
    const Curve curve = measured({c.cell.physical()}, 1e-3, c.seed);
    Curve moved = curve;
    // Each current moves up by one ulp, at most about 2e-16 of its size, and the noise is the same
    // in both curves. The tolerance of 1e-11 below leaves a factor of some 45000 for what the fit
    // makes of it.
    for (exact::CurvePoint& p : moved) p.I = std::nextafter(p.I, HUGE_VAL);
    const auto fitted = estimates(fit_curves({curve}, {c.cell.S, kTemperature, 1}));
    const auto again = estimates(fit_curves({moved}, {c.cell.S, kTemperature, 1}));
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(again[k].value, fitted[k].value, 1e-11 * std::abs(fitted[k].value))
            << kInputNames[k];
    }
}

INSTANTIATE_TEST_SUITE_P(Fit, NoisyCurve,
                         testing::Values(NoisyCase{"Default", {0.5, 0.01, 10, 5000, 1e-13, 1}, 1},
                                         NoisyCase{"Silicon", {1, 0.035, 0.5, 1000, 1e-12, 1.2}, 2},
                                         NoisyCase{"ThinFilm", {1, 0.02, 3, 800, 1e-9, 1.8}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The standard errors are neither too small nor inflated: over many noisy curves the truth lies
// within one of them about as often as for a normal distribution (68 %).
TEST(FitErrors, CoverTheTruthAsOftenAsANormalDistribution) {
    const Cell cell{0.5, 0.01, 10, 5000, 1e-13, 1};
    constexpr int kCurves = 50;
    int within[5] = {};
    // Each seed makes a new curve of the same cell, so the counts are over 50 independent draws of
    // the noise.
    for (unsigned seed = 100; seed < 100 + kCurves; ++seed) {
        const auto fitted = estimates(
            fit_curves({measured({cell.physical()}, 1e-3, seed)}, {cell.S, kTemperature, 1}));
        for (int k = 0; k < 5; ++k) {
            within[k] += std::abs(fitted[k].value - values(cell)[k]) <= fitted[k].error;
        }
    }
    // About 34 of 50 are expected. Fewer than 25 would mean errors that are too small, and all 50
    // would mean inflated ones; the room between allows for chance, whose standard deviation is
    // about 3.3.
    for (int k = 0; k < 5; ++k) {
        EXPECT_GE(within[k], 0.5 * kCurves) << kInputNames[k];
        EXPECT_LE(within[k], 0.98 * kCurves) << kInputNames[k];
    }
}

TEST(FitWarnings, TwoCellsInParallelGiveAKinkTheModelCannotFollow) {
    // The cells differ mostly in saturation current, 1e-12 against 1e-9 A, so they reach open
    // circuit near 0.61 V and 0.43 V. Their sum bends twice, which one diode cannot do.
    const exact::DiodeCell good{0.02, 1e-12, 0.2, 1000, 0.02586};
    const exact::DiodeCell leaky{0.02, 1e-9, 5, 1000, 0.02586};
    const Result r = fit_curves({measured({good, leaky}, 1e-3, 4)}, {1, kTemperature, 1});
    EXPECT_TRUE(warns(r, "1 ダイオードモデルでは表せない形")) << testing::PrintToString(r.warnings);
}

TEST(FitWarnings, ScatterFarBeyondAnyTracersIsNotTrusted) {
    // The noise is 15 % of Isc, about 5 mA on 35 mA.
    Curve scattered = measured({Cell{1, 0.035, 0.5, 1000, 1e-12, 1.2}.physical()}, 0.15, 6);
    const Result r = fit_curves({scattered}, {1, kTemperature, 1});
    EXPECT_TRUE(warns(r, "ばらつきが大きすぎて")) << testing::PrintToString(r.warnings);
}

// A curve's current over the area it is fitted on: beyond what a sunlit cell gives, the area is
// in doubt and the fitted Jph is named; cells in series always need one cell's area.
struct AreaCase {
    const char* name;
    Cell cell;  // the cell measured
    // The area handed to the fit, apart from the cell's own S: the current follows S, and the
    // density the fit reports follows this one.
    double area;
    int cells;
    bool in_doubt;
    bool impossible_density;
};
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class FittedArea : public testing::TestWithParam<AreaCase> {};

TEST_P(FittedArea, IsDoubtedWhereNoCellGivesTheCurrent) {
    const AreaCase& c = GetParam();
    const CurveConditions conditions{c.area, kTemperature, c.cells};
    const std::vector<Curve> curves{measured({c.cell.physical()}, 0, 7)};
    // The doubt is raised from the curves and conditions alone, before a fit; the warning below
    // needs the fitted Jph. They are checked apart because a module can raise the first without
    // the second.
    EXPECT_EQ(area_in_doubt(curves, conditions), c.in_doubt);
    const Result r = fit_curves(curves, conditions);
    EXPECT_EQ(warns(r, "光電流密度 Jph ="), c.impossible_density)
        << testing::PrintToString(r.warnings);
}

// The two cases around the limit place it between 0.095 and 0.105 A/cm². The wafer cell gives
// 243.36 · 0.038 = 9.25 A, which on 0.5 cm² would be 18.5 A/cm², while on its own area it is an
// ordinary 0.038. The three cells in series have an ordinary density too, and their n of 3.6 is
// 1.2 for each.
INSTANTIATE_TEST_SUITE_P(
    Fit, FittedArea,
    testing::Values(
        AreaCase{"CellOnItsArea", {1, 0.035, 0.5, 1000, 1e-12, 1.2}, 1, 1, false, false},
        AreaCase{"JustBelowTheLimit", {1, 0.095, 0.2, 1000, 1e-12, 1.2}, 1, 1, false, false},
        AreaCase{"JustAboveTheLimit", {1, 0.105, 0.2, 1000, 1e-12, 1.2}, 1, 1, true, true},
        AreaCase{"WaferCellOnHalfASquareCentimetre",
                 {243.36, 0.038, 0.002, 50, 1e-12, 1.2}, 0.5, 1, true, true},
        AreaCase{"WaferCellOnItsArea", {243.36, 0.038, 0.002, 50, 1e-12, 1.2}, 243.36, 1, false,
                 false},
        AreaCase{"CellsInSeries", {1, 0.035, 0.5, 1000, 1e-12, 3.6}, 1, 3, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct WarningCase {
    const char* name;
    Cell cell;
    double noise;
    const char* about;
};
void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class FitWarning : public testing::TestWithParam<WarningCase> {};

// Checks that the expected warning is among those given; others may stand beside it.
TEST_P(FitWarning, SaysWhatTheDataCannotTell) {
    const WarningCase& c = GetParam();
    const Result r =
        fit_curves({measured({c.cell.physical()}, c.noise, 5)}, {c.cell.S, kTemperature, 1});
    EXPECT_TRUE(warns(r, c.about)) << testing::PrintToString(r.warnings);
}

// Each cell has one parameter that the curve hardly shows or that lies outside the usual range. In
// ShuntHiddenInNoise the shunt of 1e4 Ω carries about 0.075 mA near 0.75 V, less than the noise of
// 0.1 mA on a single point. An n of 3.5 ends at the limit 3, while 2.5 is inside the range and is
// remarked on as unusual.
INSTANTIATE_TEST_SUITE_P(
    Fit, FitWarning,
    testing::Values(WarningCase{"NoSeriesResistance",
                                {1, 0.035, 0, 1000, 1e-12, 1.2},
                                0,
                                "直列抵抗 Rs がほぼ 0"},
                    WarningCase{"NoShunt", {1, 0.035, 0.5, 1e12, 1e-12, 1.2}, 1e-3, "並列抵抗 Rsh"},
                    WarningCase{"ShuntHiddenInNoise",
                                {1, 0.035, 0.5, 1e4, 1e-12, 1.2},
                                3e-3,
                                "並列抵抗 Rsh の標準誤差"},
                    WarningCase{"IdealityBeyondItsRange",
                                {1, 0.035, 0.5, 1000, 1e-6, 3.5},
                                0,
                                "理想因子 n が許される範囲の端 (3)"},
                    WarningCase{"IdealityBelowOne",
                                {1, 0.035, 0.5, 1000, 1e-16, 0.8},
                                1e-3,
                                "1 未満の値です。直列セル数 (1) や温度 (300 K)"},
                    WarningCase{"IdealityAboveSilicons",
                                {1, 0.035, 0.5, 1000, 1e-7, 2.5},
                                1e-3,
                                "2 を超えていて"}),
    [](const auto& info) { return std::string(info.param.name); });

// An n above 2 is named against the material chosen, whether the curves share one condition or
// the cell is translated between two lights (at one temperature: IL and 1/Rsh with the light).
struct MaterialCase {
    const char* name;
    const char* material;
    conditions::MaterialValues values;
    // Chooses the route: one curve at one condition, or two curves at two lights.
    bool across;
    const char* named;
};
void PrintTo(const MaterialCase& c, std::ostream* os) { *os << c.name; }

class IdealityAboveTwo : public testing::TestWithParam<MaterialCase> {};

TEST_P(IdealityAboveTwo, NamesTheChosenMaterial) {
    const MaterialCase& c = GetParam();
    const Cell cell{1, 0.035, 0.5, 1000, 1e-7, 2.5};
    // The same cell at half the light and the same temperature: Jph falls to 0.0175 A/cm², Rsh
    // rises to 2000 Ω, and the rest stays, so the pair agrees with the translation between the
    // lights.
    Cell dim = cell;
    dim.Jph /= 2;
    dim.Rsh *= 2;
    const std::vector<Curve> curves = {measured({cell.physical()}, 1e-3, 5),
                                       measured({dim.physical()}, 1e-3, 6)};
    // Without a translation the fit receives the material's name alone; its values are needed to
    // carry the cell from one condition to another.
    const Result r =
        c.across ? fit_across_conditions(curves, {{1000, kTemperature}, {500, kTemperature}},
                                         {cell.S, 1, kTemperature, c.values, c.material})
                 : fit_curves({curves[0]}, {cell.S, kTemperature, 1, c.material});
    // Makes sure that the case took the route it is meant to test.
    EXPECT_EQ(r.translated, c.across);
    EXPECT_TRUE(warns(r, std::string("2 を超えていて、選んだ材料「") + c.named +
                             "」の電池 1 個にはまずない値です"))
        << testing::PrintToString(r.warnings);
}

const conditions::MaterialValues kPerovskite = conditions::find_material("perovskite")->values;

INSTANTIATE_TEST_SUITE_P(
    Fit, IdealityAboveTwo,
    testing::Values(MaterialCase{"Silicon", "silicon", conditions::kMaterials[0].values, false,
                                 "シリコン (Si)"},
                    MaterialCase{"Perovskite", "perovskite", kPerovskite, false,
                                 "鉛ハライドペロブスカイト"},
                    MaterialCase{"Custom", "custom", {1.5, 0, 0}, false, "カスタム"},
                    MaterialCase{"PerovskiteAcrossLights", "perovskite", kPerovskite, true,
                                 "鉛ハライドペロブスカイト"},
                    MaterialCase{"CustomAcrossLights", "custom", {1.5, 0, 0}, true, "カスタム"}),
    [](const auto& info) { return std::string(info.param.name); });

// 30 points from 0 V to just beyond Voc, as a teaching lab's tracer takes them, of a cell that
// collects a share `loss` of its photocurrent less towards Voc, over the last `width` volts:
// an organic or perovskite cell whose charges drift out through a field that weakens.
struct PowerCase {
    const char* name;
    Cell cell;
    double loss, width;
    bool warns;
    // Currents are negative where the cell gives power, so the added positive term takes
    // photocurrent away. With a loss of 0.1 and a width of 0.05 V it is 10 % of IL at the Voc of
    // the cell without loss, and 0.1 V below that it is 1.4 %. A loss of 0 still needs a width
    // other than 0, as the width divides.
    double current(double V) const {
        const exact::DiodeCell c = cell.physical();
        const double Voc = exact::voltage_at(c, 0);
        return exact::current_at(c, V) + loss * c.IL * std::exp((V - Voc) / width);
    }
    Curve curve() const {
        const double Voc = exact::voltage_at(cell.physical(), 0);
        Curve points;
        for (int i = 0; i < 30; ++i) {
            const double V = 1.05 * Voc * i / 29;
            points.push_back({V, current(V)});
        }
        return points;
    }
    // The curve's own maximum power, on a grid of 0.1 mV.
    double largest_power() const {
        const double Voc = exact::voltage_at(cell.physical(), 0);
        double most = 0;
        // The power given out is -V·I. Ending at the Voc of the cell without loss is far enough,
        // because the loss moves the real crossing to a lower voltage.
        for (double V = 0; V < Voc; V += 1e-4) most = std::max(most, -V * current(V));
        return most;
    }
};
void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }

class PowerOf30Points : public testing::TestWithParam<PowerCase> {};

// The measured maximum lies between the points; the fit that misses it by more than 0.5 %
// says so with both powers and the difference.
TEST_P(PowerOf30Points, IsNamedWhenTheFitMissesIt) {
    const PowerCase& c = GetParam();
    const Curve curve = c.curve();
    // The truth comes from the dense grid of the formula, the measured value from the 30 points
    // alone; they must agree within 0.1 %, well inside the 0.5 % that decides on the warning.
    const double truth = c.largest_power();
    const std::optional<double> measured = measured_maximum_power(curve);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(*measured / truth, 1, 1e-3);

    const Result r = fit_curves({curve}, {c.cell.S, kTemperature, 1});
    const double fitted = *exact::exact_figures(r.cell, c.cell.S).Pmax;
    // Checks the case itself before the warning: the fitted power must really miss the true one by
    // more than kPowerMiss, or not, as the table says. A failure here points to the cell or the
    // fit and not to the wording.
    EXPECT_EQ(std::abs(fitted / truth - 1) > kPowerMiss, c.warns) << fitted / truth - 1;
    const auto w = std::find_if(r.warnings.begin(), r.warnings.end(), [](const std::string& w) {
        return w.starts_with("フィットした曲線の最大電力 ");
    });
    ASSERT_EQ(w != r.warnings.end(), c.warns) << testing::PrintToString(r.warnings);
    // Without a warning there is no text to read numbers from.
    if (!c.warns) return;
    // Reads the number that follows the given words; stod accepts its sign and stops at the unit.
    const auto after = [&](const std::string& words) {
        return std::stod(w->substr(w->find(words) + words.size()));
    };
    EXPECT_NEAR(after("曲線の最大電力 ") / fitted, 1, 1e-3);
    EXPECT_NEAR(after("測定の最大電力 ") / *measured, 1, 1e-3);
    const double percent = 100 * (fitted / *measured - 1);
    // The percentage is printed rounded, so the tolerance has a fixed part and a share: for a miss
    // of 0.83 % it is 0.01 + 0.0415, about 0.05.
    EXPECT_NEAR(after(" W と "), percent, 0.01 + 0.05 * std::abs(percent));
    EXPECT_NE(w->find("(0.5 % を超える差)"), std::string::npos) << *w;
}

INSTANTIATE_TEST_SUITE_P(
    Fit, PowerOf30Points,
    testing::Values(
        PowerCase{"OrganicCell", {1, 0.01, 15, 800, 1e-9, 1.8}, 0, 1, false},
        PowerCase{"PerovskiteCell", {1, 0.022, 4, 3000, 1e-19, 1.5}, 0, 1, false},
        PowerCase{"OrganicCellLosingCharges", {1, 0.01, 15, 800, 1e-9, 1.8}, 0.1, 0.05, true},
        PowerCase{"PerovskiteCellLosingCharges", {1, 0.022, 4, 3000, 1e-19, 1.5}, 0.05, 0.05, true},
        // the best of the 30 points lies 1 % below the fitted maximum, the curve's own 0.4 %
        PowerCase{
            "PerovskiteCellLosingFewCharges", {1, 0.022, 4, 3000, 1e-19, 1.5}, 0.1, 0.2, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::vector<Curve> curves;
    const char* reason;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, WithAClearReason) {
    // A try block and not EXPECT_THROW, because the reason in the message is checked too. An
    // exception of another type leaves the test and fails it.
    try {
        fit_curves(GetParam().curves, {1, kTemperature, 1});
        ADD_FAILURE() << "fitted";
    } catch (const Refusal& refusal) {
        EXPECT_NE(refusal.Message.find(GetParam().reason), std::string::npos) << refusal.Message;
    }
}

// Twenty points from 0 to 0.95 V on an exact line; equal ends make it flat.
Curve line(double from_I, double to_I) {
    Curve c;
    for (int i = 0; i < 20; ++i) c.push_back({0.05 * i, from_I + (to_I - from_I) * i / 19});
    return c;
}

// The cases past the first two have at least six points, so they are not refused for their number.
// Both lines have points that give power, which leaves their straightness as the reason. The dark
// cell has no negative current and so no such point. An empty list of curves counts as 0 points.
INSTANTIATE_TEST_SUITE_P(
    Fit, Refused,
    testing::Values(RefusedCase{"NoCurve", {}, "測定点が 0 点"},
                    RefusedCase{"TwoPoints", {{{0, -0.01}, {0.5, 0}}}, "測定点が 2 点"},
                    RefusedCase{"FlatLine", {line(-0.01, -0.01)}, "一直線"},
                    RefusedCase{"SlopedLine", {line(-0.01, 0.002)}, "一直線"},
                    RefusedCase{"NotNumbers",
                                {{{0, NAN}, {0.1, -1}, {0.2, -1}, {0.3, -1}, {0.4, 0}, {0.5, 1}}},
                                "数でない値"},
                    RefusedCase{"OneVoltage",
                                {{{0.3, -1}, {0.3, -1}, {0.3, 0}, {0.3, 1}, {0.3, 2}, {0.3, 3}}},
                                "同じ電圧"},
                    RefusedCase{
                        "DarkCell",
                        {{{0, 0}, {0.1, 1e-9}, {0.2, 1e-7}, {0.3, 1e-5}, {0.4, 1e-3}, {0.5, 0.1}}},
                        "電力を出している点"}),
    [](const auto& info) { return std::string(info.param.name); });

// English says one point, and two points.
TEST(FitRefusal, CountsThePointsInEnglish) {
    // The language is global. It is set back at the end because the other tests look for Japanese
    // text; the checks in between do not leave the test when they fail, so that line is still
    // reached.
    text::use_language(text::Language::English);
    const std::pair<Curve, std::string> cases[] = {
        {{{0, -0.01}}, "There is only 1 measured point."},
        {{{0, -0.01}, {0.5, 0}}, "There are only 2 measured points."},
    };
    for (const auto& [curve, reason] : cases) {
        try {
            fit_curves({curve}, {1, kTemperature, 1});
            ADD_FAILURE() << "fitted";
        } catch (const Refusal& refusal) {
            // rfind from position 0 can match at the very start alone, so the message has to begin
            // with the count.
            EXPECT_EQ(refusal.Message.rfind(reason, 0), 0u) << refusal.Message;
        }
    }
    text::use_language(text::Language::Japanese);
}

TEST(FitConditions, AreCheckedBeforeTheData) {
    // A curve without noise and with nothing to refuse, so each refusal below comes from the
    // conditions: no area, a negative temperature, no cells, and one cell more than the most
    // allowed.
    const Curve curve = measured({Cell{1, 0.035, 0.5, 1000, 1e-12, 1.2}.physical()}, 0, 0);
    EXPECT_THROW(fit_curves({curve}, {0, kTemperature, 1}), Refusal);
    EXPECT_THROW(fit_curves({curve}, {1, -1, 1}), Refusal);
    EXPECT_THROW(fit_curves({curve}, {1, kTemperature, 0}), Refusal);
    EXPECT_THROW(fit_curves({curve}, {1, kTemperature, kMostSeriesCells + 1}), Refusal);
}

// A front end that shows every failure of the core the same way shows a refusal too.
TEST(FitConditions, RefusedAsAnyFailureOfTheCore) {
    const Curve curve = measured({Cell{1, 0.035, 0.5, 1000, 1e-12, 1.2}.physical()}, 0, 0);
    try {
        fit_curves({curve}, {0, kTemperature, 1});
        // Reached when nothing was thrown, which would otherwise let the test pass.
        ADD_FAILURE() << "fitted";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.ClassName(), "Refusal");
        EXPECT_FALSE(e.Message.empty());
    }
}

// Curves computed exactly from known parameters: the fit returns them to 1e-10, relative.
struct ExactCase {
    const char* set;
    int index;
};
void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.set << "_" << c.index; }

class IvcurvesCurve : public testing::TestWithParam<ExactCase> {};

TEST_P(IvcurvesCurve, RecoversItsParameters) {
    const ivcurves::TestSet set = ivcurves::load_test_set(GetParam().set);
    const int i = GetParam().index;
    const ivcurves::TrueParameters& t = set.truth[i];
    // the sets state no area: that of a cell giving 40 mA/cm², so that the densities are a cell's
    const double area = t.photocurrent / 0.04;
    // The area scales the densities and not the currents; the checks below compare the fitted
    // values of the whole device with the set's truth.
    const Result r = fit_curves({set.curves[i]}, {area, set.temperature, set.cells});
    EXPECT_NEAR(r.IL.value / t.photocurrent, 1, 1e-10);
    EXPECT_NEAR(r.I0.value / t.saturation_current, 1, 1e-10);
    EXPECT_NEAR(r.Rs.value / t.resistance_series, 1, 1e-10);
    EXPECT_NEAR(r.Rsh.value / t.resistance_shunt, 1, 1e-10);
    // The fit's a belongs to the whole string of cells, so ideality_of needs their number to bring
    // it back to the n of one.
    EXPECT_NEAR(ivcurves::ideality_of(r.a.value, set.cells) / t.n, 1, 1e-10);
    // Curves without noise leave residuals near the rounding of a double, so a larger rms would
    // mean that the fit stopped early.
    EXPECT_LT(r.rms, 1e-14);
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
}

INSTANTIATE_TEST_SUITE_P(Fit, IvcurvesCurve,
                         testing::Values(ExactCase{"case1", 0}, ExactCase{"case1", 13},
                                         ExactCase{"case1", 31}, ExactCase{"case2", 4},
                                         ExactCase{"case2", 27}),
                         [](const auto& info) {
                             return std::string(info.param.set) + "_" +
                                    std::to_string(info.param.index);
                         });

// A forward and a reverse sweep whose photocurrents differ by 2 %: the gap is named; two
// measurements of one cell are not.
TEST(Hysteresis, IsNamedWithTheGapBetweenTheSweeps) {
    const Cell cell{1, 0.035, 0.5, 1000, 1e-12, 1.2};
    Cell brighter = cell;
    brighter.Jph *= 1.02;
    // The two curves have different seeds, so their noise is independent, and the second pair
    // below uses the same seeds: the photocurrent is what separates the two results.
    const Result apart = fit_curves({measured({cell.physical()}, 1e-3, 7),
                                     measured({brighter.physical()}, 1e-3, 8)},
                                    {1, kTemperature, 1});
    const auto warning = hysteresis_warning(apart);
    ASSERT_TRUE(warning);
    // The text is matched up to "1.", so a gap from 1.0 % to just under 2 % passes. It may differ
    // a little from the 2 % put in, because it is taken from noisy curves.
    EXPECT_NE(warning->find("ヒステリシス: 2 回の掃引の電流が Isc の 1."), std::string::npos)
        << *warning;
    const Result same = fit_curves(
        {measured({cell.physical()}, 1e-3, 7), measured({cell.physical()}, 1e-3, 8)},
        {1, kTemperature, 1});
    // Noise of 0.1 % alone must not be taken for a gap.
    EXPECT_FALSE(hysteresis_warning(same));
}

// Fifty noisy measurements of one module fit jointly within the reference method's score.
TEST(JointFit, OfFiftyNoisyCurvesBeatsTheReferenceScore) {
    const ivcurves::TestSet set = ivcurves::load_test_set("case3b");
    // All fifty curves go into one call and give one cell, whose parameters are scored against the
    // set's truth; a lower score is better.
    const Result r = fit_curves(set.curves, {1, set.temperature, set.cells});
    EXPECT_LT(ivcurves::parameter_score(set, r.cell), 0.0569);
    // Though the cell is shared, the residuals stay apart, one list for each curve.
    EXPECT_EQ(r.residuals.size(), 50u);
}

}  // namespace
}  // namespace helvarin::fit
