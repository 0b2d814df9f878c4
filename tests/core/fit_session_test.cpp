/*
 * Follows measured files on their way to a fit, one step to a test. condition_rows groups the
 * curves of the files by what is stated of them, row_conditions and cell_condition decide between
 * the user's values and the files', chosen_curves splits the curves into sweeps with their
 * conditions, fit_session fits them, and fits_by_condition gives the curves to draw. Rows,
 * conditions and curves refer to each other by index, so their order has to hold from step to
 * step. Most tests build their files in memory; the one of read_session_file writes real ones.
 */
#include "fit/fit_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace helvarin::fit {
namespace {

using conditions::Conditions;
using measurement::MeasuredCurve;
using measurement::Source;

// An empty light or temperature stands for a file that says nothing of it. The two default points
// serve the tests that look at conditions and fit nothing.
MeasuredCurve curve_under(std::optional<double> light, std::optional<double> temperature,
                          std::vector<measurement::MeasuredPoint> points = {{0, -1}, {1, 0}}) {
    MeasuredCurve c;
    c.points = std::move(points);
    c.light = light;
    c.temperature = temperature;
    return c;
}

// Wraps the curves as if they had been read from one file, without touching the disk.
SessionFile file_of(std::vector<MeasuredCurve> curves, bool ivcurves = false) {
    SessionFile f{"f", {}};
    f.file.curves = std::move(curves);
    f.file.ivcurves = ivcurves;
    return f;
}

struct RowsCase {
    const char* name;
    Rows rows;
    // each expected row: its file and its curves
    std::vector<std::pair<std::size_t, std::vector<std::size_t>>> expected;
};

// The first file's curves are stated alike, the second's differ.
class ConditionRowsTest : public ::testing::TestWithParam<RowsCase> {};

// Grouping stays within a file and follows what is stated: the first file has two curves at 800
// W/m² and 310 K, the second one at 1000 and one at 200 W/m².
TEST_P(ConditionRowsTest, GroupCurvesAFileStatesAlike) {
    const std::vector<SessionFile> files = {
        file_of({curve_under(800, 310), curve_under(800, 310)}, true),
        file_of({curve_under(1000, 298.15), curve_under(200, 273.15)}, true)};
    const std::vector<ConditionRow> rows = condition_rows(files, GetParam().rows);
    ASSERT_EQ(rows.size(), GetParam().expected.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].file, GetParam().expected[r].first) << r;
        EXPECT_EQ(rows[r].curves, GetParam().expected[r].second) << r;
        // A row shows the conditions of its first curve, which stand for the others in it because
        // they are grouped when alike.
        const MeasuredCurve& first = files[rows[r].file].file.curves[rows[r].curves.front()];
        EXPECT_EQ(rows[r].light, first.light) << r;
        EXPECT_EQ(rows[r].temperature, first.temperature) << r;
    }
}

// AlikeCurves joins the first file's two curves and leaves the second's apart, three rows in all;
// EachCurve gives four, one to a curve. Rows come in the order of the files, then of the curves.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConditionRowsTest,
    ::testing::Values(RowsCase{"AlikeCurves", Rows::AlikeCurves, {{0, {0, 1}}, {1, {0}}, {1, {1}}}},
                      RowsCase{
                          "EachCurve", Rows::EachCurve, {{0, {0}}, {0, {1}}, {1, {0}}, {1, {1}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The four values of a choice are whether the file's statement counts, the value given now, the
// standing one and the fallback. An empty one passes the decision on to the next.
struct ChoiceCase {
    const char* name;
    std::optional<double> stated;
    ConditionChoice choice;
    double value;
    Source from;
};

class RowConditionsTest : public ::testing::TestWithParam<ChoiceCase> {};

// The same numbers serve as light and as temperature, so one case checks both paths; what matters
// is which of them wins, not its size. Overriding a usable statement gives no warning.
TEST_P(RowConditionsTest, WeighTheUsersValuesAgainstTheFiles) {
    const ChoiceCase& c = GetParam();
    const std::vector<SessionFile> files = {file_of({curve_under(c.stated, c.stated)})};
    std::vector<std::string> warnings;
    const RowConditions under = row_conditions(files, condition_rows(files, Rows::EachCurve)[0],
                                               c.choice, c.choice, warnings);
    EXPECT_EQ(under.at.light, c.value);
    EXPECT_EQ(under.at.temperature, c.value);
    EXPECT_EQ(under.light_from, c.from);
    EXPECT_EQ(under.temperature_from, c.from);
    EXPECT_TRUE(warnings.empty());
}

// Every value in a case differs, so the result shows its source: with 500 stated, 600 given, 700
// standing and 800 as fallback the answer is 600. Without the 600 it is the file's 500, and with
// the statement set aside the standing 700.
INSTANTIATE_TEST_SUITE_P(
    Choices, RowConditionsTest,
    ::testing::Values(
        ChoiceCase{"GivenOverridesTheFile", 500, {true, 600, 700, 800}, 600, Source::Given},
        ChoiceCase{"FileOverStanding", 500, {true, std::nullopt, 700, 800}, 500, Source::File},
        ChoiceCase{"StandingWhereTheFileIsSilent",
                   std::nullopt,
                   {true, std::nullopt, 700, 800},
                   700,
                   Source::Standing},
        ChoiceCase{"FallbackLast",
                   std::nullopt,
                   {true, std::nullopt, std::nullopt, 800},
                   800,
                   Source::Default},
        ChoiceCase{
            "StatementSetAside", 500, {false, std::nullopt, 700, 800}, 700, Source::Standing}),
    [](const auto& info) { return std::string(info.param.name); });

// What one file states of the area that cannot be right is set aside for the user's value,
// with a word; without one the fit cannot go on.
TEST(CellCondition, SetsAsideWhatNoFileCanRightlyState) {
    std::vector<SessionFile> files = {file_of({curve_under(1000, 300)}),
                                      file_of({curve_under(1000, 300)})};
    files[0].file.area = 4;
    // The second file's area is marked unusable, while the first file's 4 remains a good
    // statement.
    files[1].file.curves[0].unusable.push_back({measurement::Stated::Area, "bad area"});
    std::vector<std::string> warnings;
    // The unusable area in the later file does not hide the 4 of the earlier one, and a quantity
    // no file states gives nothing.
    EXPECT_EQ(last_statement(files, measurement::Stated::Area), 4);
    EXPECT_EQ(last_statement(files, measurement::Stated::Cells), std::nullopt);
    // One unusable area is enough to set aside the usable 4 as well: the standing 2 is taken, and
    // the warning carries the file's reason.
    const measurement::Chosen kept =
        cell_condition(files, measurement::Stated::Area, 4, {true, std::nullopt, 2, 1}, warnings);
    EXPECT_EQ(kept.value, 2);
    EXPECT_EQ(kept.from, Source::Standing);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("bad area"), std::string::npos);
    // The fallback 1 does not step in for an area set aside; with neither a given nor a standing
    // value the call throws.
    EXPECT_THROW(cell_condition(files, measurement::Stated::Area, 4,
                                {true, std::nullopt, std::nullopt, 1}, warnings),
                 measurement::EMeasurementError);
    // The bad area does not touch the cells in series, where the given 3 is taken as usual.
    EXPECT_EQ(cell_condition(files, measurement::Stated::Cells, std::nullopt,
                             {true, 3, std::nullopt, 1}, warnings)
                  .value,
              3);
}

TEST(ChosenCurves, CarryTheirRowAndConditionsSweepBySweep) {
    MeasuredCurve swept =
        curve_under(800, 310, {{0, -1}, {0.5, -0.8}, {1, 0}, {0.4, -0.9}, {0, -1}});
    // Index of the first point of the second sweep: points 0 to 2 go up to 1 V, and points 3 and 4
    // come back from 0.4 V.
    swept.format.second_sweep = 3;
    const std::vector<SessionFile> files = {file_of({swept}), file_of({curve_under(200, 273.15)})};
    const std::vector<ConditionRow> rows = condition_rows(files, Rows::AlikeCurves);
    // One entry for each row, in the order of `rows`; here each file holds one curve and so makes
    // one row.
    const std::vector<RowConditions> under = {{{800, 310}, Source::File, Source::File},
                                              {{200, 273.15}, Source::File, Source::File}};
    // The swept curve becomes two, both pointing to row 0 and both with its 800 W/m²; the other
    // file's curve follows with row 1.
    const ChosenCurves both = chosen_curves(files, rows, under, measurement::SweepChoice::Both);
    ASSERT_EQ(both.curves.size(), 3u);
    EXPECT_EQ(both.rows, (std::vector<std::size_t>{0, 0, 1}));
    EXPECT_EQ(both.curves[0].size(), 3u);
    EXPECT_EQ(both.curves[1].front().V, 0.4);
    EXPECT_EQ(both.at[1].light, 800);
    EXPECT_EQ(both.at[2].temperature, 273.15);
    // Two sweeps are there, but a third curve from another file is too, so the set is not a plain
    // pair of sweeps.
    EXPECT_FALSE(two_sweeps_of_one_file(files, both));

    const std::vector<SessionFile> one = {files[0]};
    const std::vector<ConditionRow> oneRow = condition_rows(one, Rows::AlikeCurves);
    EXPECT_TRUE(two_sweeps_of_one_file(
        one, chosen_curves(one, oneRow, {under[0]}, measurement::SweepChoice::Both)));
    EXPECT_FALSE(two_sweeps_of_one_file(
        one, chosen_curves(one, oneRow, {under[0]}, measurement::SweepChoice::Forward)));
}

// Curves 0 and 2 share a condition: one fitted curve over both their voltages, of the cell
// translated for the first of them.
TEST(FitsByCondition, OneAConditionOverTheVoltagesItsCurvesSpan) {
    SessionFit fit;
    fit.curves = {{{0.1, -1}, {0.4, 0}}, {{0, -1}, {0.3, 0}}, {{-0.2, -1}, {0.3, 0}}};
    fit.at = {{1000, 298.15}, {500, 323.15}, {1000, 298.15}};
    fit.result.cell.IL = 9;
    // The cells differ in IL alone, so IL tells which of them a fit was given; the 9 above marks
    // the common cell.
    for (double IL : {1.0, 2.0, 3.0}) fit.result.curve_cells.push_back({IL, 1e-9, 0.1, 100, 0.03});

    // A translated result has a cell for each curve, and a condition takes that of its first
    // curve: 1 for curves 0 and 2, 2 for curve 1. Otherwise both conditions take the common cell.
    for (bool translated : {true, false}) {
        SCOPED_TRACE(translated);
        fit.result.translated = translated;
        const std::vector<ConditionFit> fits = fits_by_condition(fit);
        ASSERT_EQ(fits.size(), 2u);
        EXPECT_EQ(fits[0].at.light, 1000);
        // The span joins 0.1 to 0.4 V with -0.2 to 0.3 V.
        EXPECT_EQ(fits[0].from, -0.2);
        EXPECT_EQ(fits[0].to, 0.4);
        EXPECT_EQ(fits[0].cell.IL, translated ? 1.0 : 9.0);
        EXPECT_EQ(fits[1].at.light, 500);
        EXPECT_EQ(fits[1].from, 0);
        EXPECT_EQ(fits[1].to, 0.3);
        EXPECT_EQ(fits[1].cell.IL, translated ? 2.0 : 9.0);
    }
}

// The curve of a cell at 1000 W/m² and `temperature`, from 0 V to beyond Voc.
Curve exact_curve(double temperature) {
    // The other inputs stay the same at either temperature, so a pair of these curves is not one
    // cell of a real material warmed up. The test that uses them checks which conditions and
    // warnings are reported, not the fitted values.
    const auto cell = exact::cell_from_inputs(1, 0.035, 0.5, 1000, 1e-12, 1.2, temperature);
    Curve curve;
    for (const exact::CurvePoint& p : exact::curve(cell, 0, 0.7, 60)) curve.push_back(p);
    return curve;
}

// One condition is the cell as measured there; two are the reference cell. The front end's
// warnings come first.
TEST(FitSession, TakesTheTemperatureOfWhatItFitted) {
    for (const double second : {298.15, 323.15}) {
        SCOPED_TRACE(second);
        const ChosenCurves chosen{
            {exact_curve(298.15), exact_curve(second)}, {0, 1}, {{1000, 298.15}, {1000, second}}};
        // The 310 K is the reference temperature asked for, unlike either curve's, so the result
        // shows whether it was used. With both curves at 298.15 K nothing is translated and the
        // session reports 298.15; with the second at 323.15 K it reports 310.
        const SessionFit s = fit_session(chosen, {1, 1, 310}, {"mine"}, false);
        EXPECT_EQ(s.result.translated, second != 298.15);
        EXPECT_EQ(s.conditions.temperature, second != 298.15 ? 310 : 298.15);
        ASSERT_FALSE(s.result.warnings.empty());
        EXPECT_EQ(s.result.warnings.front(), "mine");
        EXPECT_EQ(s.curves.size(), 2u);
    }
}

// A density column is converted with the area given, else the one the file declares, else the
// fallback.
TEST(ReadSessionFile, TakesTheFallbackAreaOnlyWhereTheFileDeclaresNone) {
    const std::filesystem::path dir = ::testing::TempDir();
    // Each file has six points and its current as a density; the stream closes on return, so the
    // lines are on disk before the file is read.
    const auto write = [&](const char* name, const std::string& header) {
        const std::filesystem::path path = dir / name;
        std::ofstream out(path);
        out << header << "V,J (A/cm2)\n";
        for (int i = 0; i < 6; ++i) out << 0.1 * i << "," << -0.03 + 0.005 * i << "\n";
        return path;
    };
    const auto bare = write("session_bare.csv", "");
    // A density without any area cannot become a current, so reading fails.
    EXPECT_THROW(read_session_file(bare, std::nullopt, std::nullopt),
                 measurement::EMeasurementError);
    // The first point has -0.03 A/cm²: times the fallback 2 it is -0.06 A, times the declared 4
    // -0.12 A, times the given 3 -0.09 A.
    EXPECT_DOUBLE_EQ(read_session_file(bare, std::nullopt, 2).curves[0].points[0].I, -0.06);
    const auto declared = write("session_declared.csv", "Area (cm2),4\n");
    EXPECT_DOUBLE_EQ(read_session_file(declared, std::nullopt, 2).curves[0].points[0].I, -0.12);
    EXPECT_DOUBLE_EQ(read_session_file(declared, 3, 2).curves[0].points[0].I, -0.09);
}

}  // namespace
}  // namespace helvarin::fit
