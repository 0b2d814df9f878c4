/*
 * Runs the classic calculation against a recording window and checks the figures, plotted points,
 * messages and state that it leaves. A test paints the window first, then calls go() one or more
 * times; state and boxes carry over between calls, while the records of points, writes and reports
 * start afresh. The table of Honest cases pins the boxes together with the cause of each figure
 * the grid cannot determine. Other tests compare the grid with the exact solution, or follow runs
 * that end in an exception or overflow the exponential.
 */
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "classic/chart_frame.h"
#include "classic/grid.h"
#include "classic/number_text.h"
#include "classic/run.h"
#include "common/exceptions.h"
#include "exact/exact_solution.h"
#include "recording_window.h"

using helvarin::classic::CalculationState;
using helvarin::classic::FormatFloat;
using helvarin::classic::lay_out_chart;
using helvarin::classic::run_calculation;
using helvarin::classic::RunResult;
using helvarin::classic::UndeterminedFigure;
using helvarin::classic::voltage_grid;
using helvarin::common::displayed_message;
using helvarin::common::Exception;
using helvarin::quantities::figure_name;
using helvarin::quantities::InputValues;
using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::kInputs;
using helvarin::quantities::kResultBoxes;
using helvarin::quantities::kUndeterminedText;
using helvarin::quantities::kVoltageStep;
using helvarin::quantities::ParameterTexts;
using helvarin::quantities::ResultBox;
using helvarin::quantities::Shortfall;

namespace helvarin {
namespace {

using Boxes = std::array<std::string, kResultBoxes>;
// The boxes of a new window, and also what a run leaves if it fails after its reset but before it
// finds a figure.
const Boxes kZeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};

using Plotted = test::PlottedPoint;

// What a window would show after one or more runs.
struct Window final : test::RecordingWindow {
    Window() { boxes = kZeros; }

    // Copies the boxes and the state in the middle of the run, because the scan goes on changing
    // both after this call returns.
    void report_exp_overflow() override {
        RecordingWindow::report_exp_overflow();
        boxes_at_report = boxes;
        state_at_report = state;
    }

    // Runs "Go!" and returns the class of the exception that ended it ("" if none).
    std::string go(const ParameterTexts& texts) {
        // Only the records of one run are cleared. The state, boxes and message stay, so that a
        // test can see what a later run keeps or overwrites.
        points.clear();
        overflow_reports = 0;
        writes = 0;
        // Without this, a run that ends in an exception would still show the result of the run
        // before it.
        result = {};
        try {
            result = run_calculation(state, texts, *this);
        } catch (const Exception& e) {
            message = displayed_message(e);
            return e.ClassName();
        }
        return "";
    }

    // Counts each pixel of the 313 × 313 chart once, however many points land on it, and drops
    // points outside it.
    std::set<std::pair<int, int>> pixels_inside() const {
        std::set<std::pair<int, int>> pixels;
        for (const Plotted& p : points) {
            if (p.x >= 0 && p.x < 313 && p.y >= 0 && p.y < 313) pixels.insert({p.x, p.y});
        }
        return pixels;
    }

    // Handed to each run in turn, so a second go() starts from what the first one left.
    CalculationState state;
    Boxes boxes_at_report;
    CalculationState state_at_report;
    std::string message;
    RunResult result;
};

// A window whose chart has been painted once.
Window painted_window() {
    // The layout has to come before a run, because without it the points all land on pixel (0, 0).
    // The size matches the bounds in pixels_inside().
    Window w;
    lay_out_chart(w.state, 313, 313);
    return w;
}

// Changes the default texts by input index: 0 is S, 1 Jph, 2 Rs, 3 Rsh, 4 Jo, 5 n and 6 T.
ParameterTexts with(std::initializer_list<std::pair<int, const char*>> changes) {
    ParameterTexts texts = kDefaultTexts;
    for (const auto& [box, text] : changes) texts[box] = text;
    return texts;
}

const Boxes kDefaultBoxes = {"0.653", "-4.99", "2.462", "0.53", "-4.645",
                             "0.756", "4.924", "12.929", "5000"};

TEST(Run, DefaultInputs) {
    Window w = painted_window();
    ASSERT_EQ(w.go(kDefaultTexts), "");
    EXPECT_EQ(w.boxes, kDefaultBoxes);
    // Of these 836 points 823 fall inside the chart, where they share 309 pixels; the other 13 lie
    // beyond its edges.
    EXPECT_EQ(w.points.size(), 836u);
    const auto pixels = w.pixels_inside();
    EXPECT_EQ(pixels.size(), 309u);
    EXPECT_TRUE(pixels.count({0, 141}));
    EXPECT_TRUE(pixels.count({284, 0}));
    int inside = 0;
    for (const Plotted& p : w.points) inside += p.x >= 0 && p.x < 313 && p.y >= 0 && p.y < 313;
    EXPECT_EQ(inside, 823);
    EXPECT_EQ(w.state.V, 0.8000000000000008);
    EXPECT_EQ(w.state.I, 0.01000009999999532);
    EXPECT_EQ(w.state.Pin, 0.1);

    ASSERT_EQ(w.go(kDefaultTexts), "");
    EXPECT_EQ(w.boxes, kDefaultBoxes) << "a second run repeats the first";
}

TEST(Run, PointsAboveFourMilliamperesLeaveTheChart) {
    Window w = painted_window();
    ASSERT_EQ(w.go(kDefaultTexts), "");
    // Stops one short of the end, because the body also looks at the point that follows.
    for (std::size_t i = 0; i + 1 < w.points.size(); ++i) {
        // Comparing doubles with == works because V is taken from the same grid. Index 910 is −0.2
        // V plus 910 steps of 0.001 V. Rows count downward from 0 at the top edge, so the next
        // point, with its negative y, is above the chart.
        if (w.points[i].V == voltage_grid()[910]) {  // nominal 0.710 V, about 4.012 mA
            EXPECT_EQ(w.points[i].y, 0);
            EXPECT_LT(w.points[i + 1].y, 0);
            return;
        }
    }
    FAIL() << "no accepted point at 0.710 V";
}

// The same cell is run in a new window and after a default run; a figure left over in the state
// would make the two differ.
TEST(Run, DependsOnlyOnItsInputs) {
    const ParameterTexts leaky = with({{1, "0.004"}, {4, "1e-6"}});
    const Boxes expected = {"0.216", "-1.995", "0.248", "0.15", "-1.654",
                            "0.576", "0.496", "15.023", "4081.633"};
    Window fresh = painted_window();
    ASSERT_EQ(fresh.go(leaky), "");
    EXPECT_EQ(fresh.boxes, expected);

    Window after_default = painted_window();
    ASSERT_EQ(after_default.go(kDefaultTexts), "");
    ASSERT_EQ(after_default.go(leaky), "");
    EXPECT_EQ(after_default.boxes, expected);
}

using Causes = std::map<ResultBox, Shortfall>;

// Gathers the causes in a map, so that a comparison does not depend on the order in which the run
// lists them, and checks on the way that each one has a reason text.
Causes causes(const RunResult& result) {
    Causes found;
    for (const UndeterminedFigure& figure : result.undetermined) {
        EXPECT_FALSE(figure.reason.empty()) << figure_name(figure.box);
        found[figure.box] = figure.cause;
    }
    return found;
}

struct HonestRun {
    const char* name;
    ParameterTexts texts;
    Boxes boxes;
    Causes undetermined;
};

// Six significant digits are kept, so the run may read a value slightly different from the one
// given here. Code that needs the numbers actually used must take them from the window's state.
ParameterTexts to_texts(const InputValues& values) {
    ParameterTexts texts;
    for (int k = 0; k < kInputs; ++k) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", values[k]);
        texts[k] = text;
    }
    return texts;
}

// GoogleTest prints a failing parameter with this operator; without it the message would show the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const HonestRun& run) { return out << run.name; }

const char* const kDash = kUndeterminedText;

// Each run ends normally; the grid's figures are shown as they always were, and the ones it
// cannot determine show "－" with their cause.
class Honest : public testing::TestWithParam<HonestRun> {};

TEST_P(Honest, FiguresAndCauses) {
    const HonestRun& run = GetParam();
    Window w = painted_window();
    ASSERT_EQ(w.go(run.texts), "") << w.message;
    EXPECT_EQ(w.boxes, run.boxes);
    EXPECT_EQ(causes(w.result), run.undetermined);
    for (int box = 0; box < kResultBoxes; ++box) {
        // Holds in both directions: a box shows the dash exactly when the result has an entry for
        // it.
        EXPECT_EQ(w.result.find(static_cast<ResultBox>(box)) != nullptr, w.boxes[box] == kDash)
            << figure_name(static_cast<ResultBox>(box));
    }
}

using enum ResultBox;
using enum Shortfall;

// Without Isc the three maximum-power figures cannot be found, and FF and Eta, which are computed
// from other figures, fail in turn.
const Causes kNoPowerQuadrant = {
    {Pmax, NeedsIsc}, {Vmax, NeedsIsc}, {Imax, NeedsIsc}, {FF, NeedsFigures}, {Eta, NeedsFigures}};
// The same five boxes as above but with another cause: here Isc is found, yet the cell delivers no
// power, as in the dark or with a negative area.
const Causes kNoPower = {{Pmax, NoPowerDelivered},
                         {Vmax, NoPowerDelivered},
                         {Imax, NoPowerDelivered},
                         {FF, NeedsFigures},
                         {Eta, NeedsFigures}};
// The curve reaches neither its maximum power nor zero current before the grid's last column, so
// only Isc and Rsc remain.
const Causes kBeyondTheGrid = {{Voc, NoZeroCurrent},       {Pmax, MaxPowerBeyondGrid},
                               {Vmax, MaxPowerBeyondGrid}, {Imax, MaxPowerBeyondGrid},
                               {FF, NeedsFigures},         {Eta, NeedsFigures},
                               {Roc, NoSampleAbove}};

// Works on a copy, so the shared constants stay as they are. insert() does not replace an existing
// key, so `more` can add causes but not change one in `base`.
Causes with_causes(Causes base, const Causes& more) {
    base.insert(more.begin(), more.end());
    return base;
}

// Rsc is a voltage difference across zero over the difference in current, so it depends on the
// grid's rows. In ShuntResolvedByTheLaterColumn, the 0.020 V from −0.010 V to +0.010 V spans a
// single row of 1e-7 A, which gives 200000 Ω for a shunt of 236000 Ω. With HugeShunt the currents
// are equal, there is nothing to divide by, and the box shows the dash.
INSTANTIATE_TEST_SUITE_P(
    Run, Honest,
    testing::Values(
        HonestRun{"Default", kDefaultTexts, kDefaultBoxes, {}},
        HonestRun{
            "LeakyDimCell",
            with({{1, "0.004"}, {4, "1e-6"}}),
            {"0.216", "-1.995", "0.248", "0.15", "-1.654", "0.576", "0.496", "15.023", "4081.633"},
            {}},
        // the photocurrent, 10 mA, lies below the grid's -5.1 mA
        HonestRun{"SquareCentimetre",
                  with({{0, "1"}}),
                  {kDash, kDash, kDash, kDash, kDash, kDash, kDash, "11.864", kDash},
                  with_causes(kNoPowerQuadrant, {{Voc, ZeroCurrentSkipped},
                                                 {Isc, NoShortCircuitPoint},
                                                 {Rsc, NoSampleBelow}})},
        HonestRun{"IdealityOneAndAHalf",
                  with({{5, "1.5"}}),
                  {kDash, "-4.99", kDash, kDash, kDash, kDash, kDash, kDash, "5000"},
                  kBeyondTheGrid},
        HonestRun{"IdealityTwo",
                  with({{5, "2"}}),
                  {kDash, "-4.99", kDash, kDash, kDash, kDash, kDash, kDash, "5000"},
                  kBeyondTheGrid},
        // every current from -0.011 V to +0.011 V lies on one row
        HonestRun{"HugeShunt",
                  with({{3, "1e7"}}),
                  {"0.655", "-5", "2.518", "0.531", "-4.741", "0.769", "5.035", "12.846", kDash},
                  {{Rsc, EqualCurrents}}},
        // the +0.009 V column shares its row with -0.010 V; the +0.010 V column does not
        HonestRun{"ShuntResolvedByTheLaterColumn",
                  with({{3, "2.36e5"}}),
                  {"0.655", "-5", "2.517", "0.53", "-4.748", "0.768", "5.033", "12.946", "200000"},
                  {}},
        // the ±0.1 mA band holds the whole flat part: Voc is its point nearest zero current
        HonestRun{"OnePercentLight",
                  with({{1, "0.0001"}}),
                  {"0.25", "-0.05", "0.003", "0.126", "-0.025", "0.25", "0.006", "53.252", "5000"},
                  {}},
        // in dim light the ±0.1 mA band spans 0.072…0.197 V: its last point, 0.197 V, lies 46 %
        // above the exact 0.135 V
        HonestRun{"DimLightVocFarFromExact",
                  {"0.5", "0.000444", "20", "606", "1.7e-13", "1", "300"},
                  {kDash, "-0.215", "0.007", "0.067", "-0.108", kDash, "0.014", "96.178", "625"},
                  {{Voc, VocFarFromExact}, {FF, NeedsFigures}}},
        // 0.705 V lies 6 % above the exact 0.663 V: shown as it always was
        HonestRun{"DimLightVocWithinTenPercent",
                  {"0.3", "0.000484", "5", "6404", "1.3e-12", "1.3", "320"},
                  {"0.705", "-0.145", "0.034", "0.46", "-0.073", "0.329", "0.112", "93.787",
                   "6451.613"},
                  {}},
        HonestRun{"Dark",
                  with({{1, "0"}}),
                  {"0", "0", kDash, kDash, kDash, kDash, kDash, "77.67", "5000"},
                  kNoPower},
        // the last column's point within ±0.1 mA is only the grid's edge
        HonestRun{"OpenCircuitBeyondTheEdge",
                  {"0.1", "0.0025", "5", "5000", "2e-12", "1.5", "350"},
                  {kDash, "-0.25", "0.078", "0.624", "-0.125", kDash, "0.779", kDash, "5128.205"},
                  {{Voc, NoZeroCurrent}, {FF, NeedsFigures}, {Roc, NoSampleAbove}}},
        HonestRun{"SiliconCell",
                  {"1", "0.035", "0.5", "1000", "1e-12", "1.2", "300"},
                  {kDash, kDash, kDash, kDash, kDash, kDash, kDash, "1.306", kDash},
                  with_causes(kNoPowerQuadrant, {{Voc, ZeroCurrentSkipped},
                                                 {Isc, NoShortCircuitPoint},
                                                 {Rsc, NoSampleBelow}})},
        HonestRun{"NegativeArea",
                  with({{0, "-0.5"}}),
                  {"0.656", "4.99", kDash, kDash, kDash, kDash, kDash, "2.58", "5000"},
                  kNoPower}),
    [](const testing::TestParamInfo<HonestRun>& info) { return info.param.name; });

// A reason tells the student where the exact figure lies, when the grid's edge hid it.
TEST(Run, ReasonsCiteTheExactFigure) {
    // One window serves all the runs below, since go() replaces the result each time.
    Window w = painted_window();
    ASSERT_EQ(w.go(with({{0, "1"}})), "");
    // find() gives null for a figure that was determined, so this must hold before the reason is
    // read.
    ASSERT_NE(w.result.find(ResultBox::Isc), nullptr);
    EXPECT_THAT(w.result.find(ResultBox::Isc)->reason,
                testing::HasSubstr("厳密な Isc は −9.980 mA で、格子の下端 −5.1 mA より下"));

    ASSERT_EQ(w.go(with({{5, "2"}})), "");
    ASSERT_NE(w.result.find(ResultBox::Voc), nullptr);
    EXPECT_THAT(w.result.find(ResultBox::Voc)->reason,
                testing::HasSubstr("厳密な Voc は 1.307 V で、格子の右端より先"));

    ASSERT_EQ(w.go(with({{3, "1e7"}})), "");
    EXPECT_THAT(w.result.find(ResultBox::Rsc)->reason, testing::HasSubstr("1.00×10^7 Ω"));

    // In the dark the exact solution has no fill factor either, so the reason says so and quotes
    // no number.
    ASSERT_EQ(w.go(with({{1, "0"}})), "");
    EXPECT_THAT(w.result.find(ResultBox::FF)->reason, testing::HasSubstr("厳密解でも"));

    // The cell of DimLightVocFarFromExact. Its reason has to name the ends of the ±0.1 mA band,
    // the grid's Voc and the exact one: 0.197 V against 0.135 V.
    ASSERT_EQ(w.go({"0.5", "0.000444", "20", "606", "1.7e-13", "1", "300"}), "");
    ASSERT_NE(w.result.find(ResultBox::Voc), nullptr);
    EXPECT_THAT(w.result.find(ResultBox::Voc)->reason,
                testing::AllOf(testing::HasSubstr("0.072 V から 0.197 V まで"),
                               testing::HasSubstr("格子の Voc 0.197 V"),
                               testing::HasSubstr("厳密な Voc は 0.135 V")));

#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "WebAssembly's logl and expl are the double ones: the exact solution of a cell "
                    "of inputs near the double range finds no Pmax there";
#endif
    // an exact figure within the double range can leave it in its box's unit
    ASSERT_EQ(w.go({"1", "1e308", "1e308", "1e308", "1e154", "1e307", "300"}), "");
    // The factor of 1000 from W to mW takes a power above about 1.8e305 W past the largest double,
    // near 1.8e308, so the text shows ∞.
    ASSERT_NE(w.result.find(ResultBox::Pmax), nullptr);
    EXPECT_THAT(w.result.find(ResultBox::Pmax)->reason, testing::HasSubstr("厳密な Pmax は ∞ mW"));
}

TEST(Run, OutsideTheExactSolutionTheReasonsStandAlone) {
    Window w = painted_window();
    ASSERT_EQ(w.go(with({{1, "-0.01"}, {2, "-10"}})), "");
    // With nothing undetermined the loop below would pass without checking anything.
    ASSERT_FALSE(w.result.undetermined.empty());
    for (const UndeterminedFigure& figure : w.result.undetermined) {
        EXPECT_THAT(figure.reason, testing::Not(testing::HasSubstr("厳密")));
    }
}

// With the ±0.1 mA band holding the whole flat part, Voc is its point nearest zero current.
TEST(Run, DimLightOpenCircuitVoltageIsNearTheExactOne) {
    Window w = painted_window();
    ASSERT_EQ(w.go(with({{1, "0.0001"}})), "");
    // The numbers repeat the inputs of the run above as values; the last argument is the area
    // again.
    const exact::Figures f =
        exact::exact_figures(exact::cell_from_inputs(0.5, 0.0001, 10, 5000, 1e-13, 1, 300), 0.5);
    ASSERT_TRUE(f.Voc);
    EXPECT_NEAR(w.state.Voc, *f.Voc, 0.005);
}

// Dim and bright ordinary cells: every Voc the grid shows lies within 10 % (or one voltage step)
// of the exact one, and every other one says why not.
TEST(Run, ShownOpenCircuitVoltagesAreNearTheExactOnes) {
    // The fixed seed repeats the same generator sequence on each run, but the standard leaves the
    // distributions' method to the library, so the cells can differ between platforms. The test
    // therefore checks the rule and not exact counts.
    std::mt19937_64 random(20);
    // The bounds are powers of ten: −4.5 to −2 gives a Jph between about 3.2e-5 and 0.01.
    const auto log_uniform = [&](double low, double high) {
        return std::pow(10.0, std::uniform_real_distribution<double>(low, high)(random));
    };
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    int shown = 0, withheld = 0;
    for (int k = 0; k < 300; ++k) {
        // A braced list is evaluated from left to right, so the order of the random draws is
        // fixed.
        const InputValues v = {uniform(0.1, 1),  log_uniform(-4.5, -2), uniform(0, 20),
                               log_uniform(2, 5), log_uniform(-15, -9), uniform(1, 2),
                               uniform(250, 350)};
        Window w = painted_window();
        ASSERT_EQ(w.go(to_texts(v)), "");
        // The exact solution takes the inputs as the run read them, because to_texts() has rounded
        // the drawn values.
        const CalculationState& c = w.state;
        const auto voc =
            exact::exact_figures(exact::cell_from_inputs(c.S, c.Jph, c.Rs, c.Rsh, c.Jo, c.n, c.T), c.S)
                .Voc;
        ASSERT_TRUE(voc);
        const UndeterminedFigure* undetermined = w.result.find(ResultBox::Voc);
        if (undetermined) {
            // Counts only a Voc withheld for being far from the exact one; a Voc missing for
            // another cause is passed over.
            withheld += undetermined->cause == Shortfall::VocFarFromExact;
            continue;
        }
        ++shown;
        // The voltage step takes over where 10 % of Voc is smaller than it, since the grid cannot
        // come closer than its own spacing.
        EXPECT_LE(std::fabs(w.state.Voc - *voc), std::max(0.1 * *voc, kVoltageStep))
            << w.boxes[0] << " against " << *voc;
    }
    // both sides of the rule occur among these cells
    EXPECT_GT(shown, 0);
    EXPECT_GT(withheld, 0);
}

// Each parameter is an input's index and the text that replaces its default.
class StopsAtTheFirstPoint : public testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(StopsAtTheFirstPoint, WithNothingShown) {
    Window w = painted_window();
    ASSERT_EQ(w.go(kDefaultTexts), "");
    EXPECT_EQ(w.go(with({GetParam()})), "EZeroDivide");
    EXPECT_EQ(w.message, "0 による浮動小数点数除算.");
    EXPECT_TRUE(w.points.empty());
    EXPECT_EQ(w.boxes, kZeros);
    EXPECT_EQ(w.state.V, -0.2);
    EXPECT_EQ(w.state.I, -0.0051);
}

// The ideality factor and the temperature divide in the diode's exponent and the shunt resistance
// divides in the leakage term, so a zero in one of them fails at the first evaluation.
INSTANTIATE_TEST_SUITE_P(Run, StopsAtTheFirstPoint,
                         testing::Values(std::pair{5, "0"}, std::pair{6, "0"},
                                         std::pair{3, "0"}));

// Texts are read in order, each going into the state at once. The fourth one fails here, so S, Jph
// and Rs are new while Rsh and the inputs after it keep their old values.
TEST(Run, UnreadableTextKeepsEverythingFromItOn) {
    Window w = painted_window();
    ASSERT_EQ(w.go(kDefaultTexts), "");
    const CalculationState before = w.state;
    EXPECT_EQ(w.go({"2", "0.02", "20", "x", "1e-12", "1.5", "310"}), "EConvertError");
    EXPECT_EQ(w.message, "'x' は浮動小数点数ではありません.");
    EXPECT_EQ(w.state.S, 2);
    EXPECT_EQ(w.state.Jph, 0.02);
    EXPECT_EQ(w.state.Rs, 20);
    EXPECT_EQ(w.state.Rsh, before.Rsh);
    EXPECT_EQ(w.state.T, before.T);
    EXPECT_EQ(w.state.Pmax, before.Pmax) << "no reset";
    EXPECT_EQ(w.boxes, kDefaultBoxes);
    // Reading comes before the reset and before any output, so the earlier figures stay in their
    // boxes.
    EXPECT_EQ(w.writes, 0);
    EXPECT_TRUE(w.points.empty());
}

// Reading stops at "a", so "b" is never reached. An empty text counts as unreadable too and does
// not stand for zero.
TEST(Run, OnlyTheFirstUnreadableTextIsReported) {
    Window w = painted_window();
    EXPECT_EQ(w.go({"0.5", "a", "10", "b", "1e-13", "1", "300"}), "EConvertError");
    EXPECT_EQ(w.message, "'a' は浮動小数点数ではありません.");
    EXPECT_EQ(w.go(with({{2, ""}})), "EConvertError");
    EXPECT_EQ(w.message, "'' は浮動小数点数ではありません.");
}

// "1e400" is a well-formed number above the largest double, so it ends in another exception class
// than text that is not a number. It too is found before a box is written.
TEST(Run, NumberBeyondTheDoubleRange) {
    Window w = painted_window();
    EXPECT_EQ(w.go(with({{6, "1e400"}})), "EOverflow");
    EXPECT_EQ(w.message, "浮動小数点数のオーバーフロー.");
    EXPECT_EQ(w.writes, 0);
}

// Many grid points overflow at 1 K, but the window is told only once per run, and the scan still
// reaches the last column.
TEST(Run, ExponentOverflowIsReportedOnceAndTheScanGoesOn) {
    Window w = painted_window();
    EXPECT_EQ(w.go(with({{6, "1"}})), "");
    EXPECT_EQ(w.overflow_reports, 1);
    EXPECT_EQ(w.state.V, 0.8000000000000008) << "the scan completed";
    EXPECT_EQ(w.result.undetermined.size(), std::size_t{kResultBoxes})
        << "at 1 K the grid finds none";
}

// The window repaints while the report is on screen, so by then every box shows its figure as
// it stands.
TEST(Run, BoxesAreUpToDateWhenTheOverflowIsReported) {
    // At 13 K with n = 1, the exponent at 0.8 V is about 0.8 × 11604 / 13 ≈ 714, just over the
    // limit of about 709.8 for a double, while the columns below about 0.795 V still fit.
    Window w = painted_window();
    // without a series resistance the flat reverse branch is found before the exponential
    // overflows in the last columns
    w.go(with({{2, "0"}, {6, "13"}}));
    ASSERT_EQ(w.overflow_reports, 1);
    const CalculationState& s = w.state_at_report;
    // If Isc were still zero, the comparison below could pass on boxes that had never been
    // updated.
    ASSERT_NE(s.Isc, 0) << "figures were found before the first overflow";
    // The state holds SI units and fractions, so currents and power are scaled by 1000 and Eta by
    // 100. The L suffix makes these products long double, which avoids rounding them to double
    // first.
    const Boxes expected = {FormatFloat(s.Voc, "."),          FormatFloat(s.Isc * 1000.0L, "."),
                            FormatFloat(s.Pmax * 1000.0L, "."), FormatFloat(s.Vmax, "."),
                            FormatFloat(s.Imax * 1000.0L, "."), FormatFloat(s.FF, "."),
                            FormatFloat(s.Eta * 100.0L, "."),   FormatFloat(s.Roc, "."),
                            FormatFloat(s.Rsc, ".")};
    EXPECT_EQ(w.boxes_at_report, expected);
}

// Infinity times a zero area has no value in IEEE arithmetic, so this overflow ends the run,
// unlike the one at 1 K with a normal area. The report has already been counted by then.
TEST(Run, ExponentOverflowWithZeroAreaIsInvalid) {
    Window w = painted_window();
    EXPECT_EQ(w.go(with({{6, "1"}, {0, "0"}})), "EInvalidOp");
    EXPECT_EQ(w.overflow_reports, 1) << "reported before the run ends";
}

// No layout is made here. The count equals that of a painted window, so the layout affects where
// points land and not which ones are accepted.
TEST(Run, BeforeAnyPaintEveryPointLandsOnTheCorner) {
    Window w;
    ASSERT_EQ(w.go(kDefaultTexts), "");
    EXPECT_EQ(w.points.size(), 836u);
    for (const Plotted& p : w.points) {
        ASSERT_EQ(p.x, 0);
        ASSERT_EQ(p.y, 0);
    }
}

}  // namespace
}  // namespace helvarin
