#include "notebook/notebook_runs.h"

#include <gtest/gtest.h>

#include "classic/chart_frame.h"
#include "common/exceptions.h"
#include "common/std_compat.h"
#include "notebook/run_figures.h"
#include "recording_window.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using helvarin::classic::CalculationState;
using helvarin::classic::lay_out_chart;
using helvarin::common::Exception;
using helvarin::notebook::add_sweep;
using helvarin::notebook::compute_run;
using helvarin::notebook::compute_runs;
using helvarin::notebook::condition_lesson;
using helvarin::notebook::ConditionLesson;
using helvarin::notebook::figure_against_input;
using helvarin::notebook::go_and_record;
using helvarin::notebook::Notebook;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::ResultTexts;
using helvarin::notebook::Sweep;
using helvarin::notebook::sweep_cells;
using helvarin::notebook::sweep_parameter;
using helvarin::notebook::swept_parameter;
using helvarin::quantities::Condition;
using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::kChartSize;
using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::kResultBoxes;
using helvarin::quantities::kUndeterminedText;
using helvarin::quantities::ParameterTexts;
using helvarin::quantities::ResultBox;

namespace helvarin {
namespace {

using Figure = std::optional<double> exact::Figures::*;
constexpr Figure kFigures[] = {&exact::Figures::Voc,  &exact::Figures::Isc,  &exact::Figures::Pmax,
                               &exact::Figures::Vmax, &exact::Figures::Imax, &exact::Figures::FF,
                               &exact::Figures::Eta,  &exact::Figures::Roc,  &exact::Figures::Rsc};

ParameterTexts with(std::size_t box, std::string text) {
    ParameterTexts texts = kDefaultTexts;
    texts[box] = std::move(text);
    return texts;
}

struct GoCase {
    const char* name;
    ParameterTexts texts;
    int scans;          // 0 when a text cannot be read, so the scan never begins
    const char* error;  // the fault's message; empty for a run that ends normally
};

class GoAndRecord : public testing::TestWithParam<GoCase> {};

// One "Go!" scans once: the window sees the run as it happens and the notebook gets the same
// run, also when a fault ends it; and it is the run a fresh window would record.
TEST_P(GoAndRecord, ScansOnceForTheWindowAndTheNotebook) {
    const GoCase& c = GetParam();
    CalculationState state;
    lay_out_chart(state, kChartSize, kChartSize);
    test::RecordingWindow window;
    window.boxes.fill("0");
    std::vector<NotebookRun> kept;
    const auto keep = [&kept](NotebookRun run) { kept.push_back(std::move(run)); };
    if (*c.error) {
        EXPECT_THROW(go_and_record(state, c.texts, window, keep), Exception);
    } else {
        go_and_record(state, c.texts, window, keep);
    }
    EXPECT_EQ(window.scans, c.scans);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].error, c.error);
    EXPECT_EQ(kept[0].inputs, c.texts);
    EXPECT_EQ(kept[0].results, window.boxes);

    const NotebookRun alone = compute_run(c.texts);
    EXPECT_EQ(kept[0].results, alone.results);
    EXPECT_EQ(kept[0].reasons, alone.reasons);
    EXPECT_EQ(kept[0].exact_outside, alone.exact_outside);
    for (Figure f : kFigures) EXPECT_EQ(kept[0].exact.*f, alone.exact.*f);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GoAndRecord,
    testing::Values(GoCase{"default", kDefaultTexts, 1, ""},
                    GoCase{"undetermined", with(0, "1"), 1, ""},
                    GoCase{"zero_ideality", with(5, "0"), 1, "0 による浮動小数点数除算"},
                    GoCase{"word", with(2, "abc"), 0, "'abc' は浮動小数点数ではありません"}),
    [](const testing::TestParamInfo<GoCase>& info) { return std::string(info.param.name); });

TEST(NotebookRuns, RsSweepOfTheDefaultCellLowersTheFillFactor) {
    Notebook notebook;
    const int group = add_sweep(notebook, kDefaultTexts, {2, 0, 50, 11});
    const auto& runs = notebook.runs();
    ASSERT_EQ(runs.size(), 11u);
    EXPECT_EQ(runs[0].name, "Rs = 0 Ω");
    EXPECT_EQ(runs[1].name, "Rs = 5 Ω");
    EXPECT_EQ(runs[10].name, "Rs = 50 Ω");
    // The grid leaves FF undetermined where no point falls near zero current (Rs 20, 40 and 50).
    std::vector<double> grid_ff;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        EXPECT_EQ(runs[k].group, group);
        EXPECT_EQ(runs[k].inputs[2], std::to_string(5 * k));
        EXPECT_EQ(runs[k].error, "");
        if (runs[k].results[5] != kUndeterminedText) {
            grid_ff.push_back(std::atof(runs[k].results[5].c_str()));
        }
        ASSERT_TRUE(runs[k].exact.FF);
        if (k > 0) {
            EXPECT_LT(*runs[k].exact.FF, *runs[k - 1].exact.FF) << runs[k].name;
        }
    }
    EXPECT_GE(grid_ff.size(), 8u);
    EXPECT_TRUE(std::is_sorted(grid_ff.rbegin(), grid_ff.rend()));
    EXPECT_EQ(std::adjacent_find(grid_ff.begin(), grid_ff.end()), grid_ff.end());
    // Rs 10 is the default cell
    EXPECT_EQ(runs[2].results, (ResultTexts{"0.653", "-4.99", "2.462", "0.53", "-4.645", "0.756",
                                            "4.924", "12.929", "5000"}));
    EXPECT_NEAR(*runs[2].exact.FF, 0.756, 0.005);
}

struct SweepNameCase {
    const char* label;
    Sweep sweep;
    std::size_t run;
    const char* name;
};

class SweepNaming : public testing::TestWithParam<SweepNameCase> {};

// Each run is named by its own value, to three digits or as many as tell the values apart.
TEST_P(SweepNaming, NamesEachRunByItsValue) {
    Notebook notebook;
    add_sweep(notebook, kDefaultTexts, GetParam().sweep);
    EXPECT_EQ(notebook.runs().at(GetParam().run).name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, SweepNaming,
    testing::Values(SweepNameCase{"uneven_step", {2, 0, 50, 25}, 1, "Rs = 2.08 Ω"},
                    SweepNameCase{"close_values", {2, 2, 2.001, 3}, 1, "Rs = 2.0005 Ω"},
                    SweepNameCase{"logarithmic", {4, 1e-13, 1e-11, 5, true}, 1,
                                  "Jo = 3.16e-13 A/cm²"},
                    SweepNameCase{"unitless", {5, 1, 2, 3}, 1, "n = 1.5"},
                    SweepNameCase{"light", {7, 10, 1000, 3, true}, 1, "G = 100 W/m²"}),
    [](const auto& info) { return info.param.label; });

// The same sweep of another cell would give its runs the same names: they are numbered apart,
// while the same sweep of the same cell names the same cells alike.
TEST(NotebookRuns, SweepsOfOtherCellsAreNamedApart) {
    Notebook notebook;
    const Sweep sweep{2, 0, 10, 3};
    add_sweep(notebook, kDefaultTexts, sweep);
    add_sweep(notebook, with(6, "350"), sweep);
    add_sweep(notebook, kDefaultTexts, sweep);
    std::vector<std::string> names;
    for (const NotebookRun& run : notebook.runs()) names.push_back(run.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Rs = 0 Ω", "Rs = 5 Ω", "Rs = 10 Ω", "Rs = 0 Ω (2)",
                                               "Rs = 5 Ω (2)", "Rs = 10 Ω (2)", "Rs = 0 Ω",
                                               "Rs = 5 Ω", "Rs = 10 Ω"}));
}

// A light sweep runs the translated cells and keeps their conditions: the short-circuit current
// follows the light (less what Rs sends through Rsh, which grows as the light falls), and the
// cell at the reference light is the default run itself.
TEST(NotebookRuns, LightSweepRunsTheTranslatedCells) {
    Notebook notebook;
    add_sweep(notebook, kDefaultTexts, {7, 10, 1000, 3, true});
    const auto& runs = notebook.runs();
    ASSERT_EQ(runs.size(), 3u);
    const double lights[] = {10, 100, 1000};
    for (std::size_t k = 0; k < runs.size(); ++k) {
        EXPECT_EQ(runs[k].conditions.at.light, lights[k]);
        EXPECT_EQ(runs[k].conditions.at.temperature, 300.0);
        EXPECT_EQ(runs[k].conditions.material, "silicon");
        EXPECT_EQ(runs[k].name, "G = " + std::to_string(static_cast<int>(lights[k])) + " W/m²");
        EXPECT_EQ(runs[k].inputs, sweep_cells(kDefaultTexts, {7, 10, 1000, 3, true})[k].texts);
        ASSERT_TRUE(runs[k].exact.Isc);
        const double rsh = 5000 * 1000 / lights[k];
        const double isc = -0.01 * 0.5 * lights[k] / 1000 * rsh / (rsh + 10);
        EXPECT_NEAR(*runs[k].exact.Isc / isc, 1, 1e-9) << k;
    }
    EXPECT_EQ(runs[2].inputs, kDefaultTexts);
    EXPECT_EQ(runs[2].results, compute_run(kDefaultTexts).results);
    EXPECT_EQ(compute_run(kDefaultTexts).conditions.at.temperature, 300.0);
}

struct LessonCase {
    const char* label;
    ParameterTexts cell;
    Sweep sweep;
    ResultBox figure;
    ConditionLesson::Kind kind;
    double low, high;  // where the slope lies; for Voc per decade, its ratio to n·kT/q·ln 10
};

class ConditionLessons : public testing::TestWithParam<LessonCase> {};

// What a sweep of the conditions teaches, on silicon cells a course would use: Voc falls by
// 1.5 to 3 mV/K as the cell warms, grows by n·kT/q·ln 10 a decade of light (within 5 %), and
// Isc follows the light; the sweep's runs are found to be a sweep of that condition.
TEST_P(ConditionLessons, ShowTheSlopeACourseTeaches) {
    const LessonCase& c = GetParam();
    Notebook notebook;
    add_sweep(notebook, c.cell, c.sweep);
    std::vector<const NotebookRun*> runs;
    for (const NotebookRun& run : notebook.runs()) runs.push_back(&run);
    const auto against = figure_against_input(runs, c.figure);
    ASSERT_TRUE(against);
    EXPECT_EQ(against->parameter, c.sweep.parameter);
    EXPECT_EQ(against->exact.size(), runs.size());
    const auto lesson = condition_lesson(runs, *against, c.figure);
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->kind, c.kind);
    const double measured = c.kind == ConditionLesson::Kind::VocPerDecade
                                ? lesson->slope / lesson->expected
                                : lesson->slope;
    EXPECT_GE(measured, c.low) << lesson->slope;
    EXPECT_LE(measured, c.high) << lesson->slope;
    if (c.kind == ConditionLesson::Kind::IscProportional) EXPECT_LT(lesson->straying, 0.01);
}

const ParameterTexts kLargeSilicon = {"100", "0.035", "0.005", "1000", "1e-12", "1.2", "298.15"};

INSTANTIATE_TEST_SUITE_P(
    Silicon, ConditionLessons,
    testing::Values(
        LessonCase{"default_warming", kDefaultTexts, {8, 273.15, 348.15, 6}, ResultBox::Voc,
                   ConditionLesson::Kind::VocPerKelvin, -3, -1.5},
        LessonCase{"large_warming", kLargeSilicon, {8, 273.15, 348.15, 6}, ResultBox::Voc,
                   ConditionLesson::Kind::VocPerKelvin, -3, -1.5},
        LessonCase{"default_decades", kDefaultTexts, {7, 100, 1000, 5, true}, ResultBox::Voc,
                   ConditionLesson::Kind::VocPerDecade, 0.95, 1.05},
        LessonCase{"large_decades", kLargeSilicon, {7, 10, 1000, 5, true}, ResultBox::Voc,
                   ConditionLesson::Kind::VocPerDecade, 0.95, 1.05},
        LessonCase{"default_isc", kDefaultTexts, {7, 100, 1000, 5, true}, ResultBox::Isc,
                   ConditionLesson::Kind::IscProportional, -5.1e-3, -4.9e-3},
        LessonCase{"large_isc", kLargeSilicon, {7, 200, 2000, 4}, ResultBox::Isc,
                   ConditionLesson::Kind::IscProportional, -3.6, -3.4}),
    [](const auto& info) { return std::string(info.param.label); });

// A sweep of T, the input, is told apart from a sweep of the cell temperature; FF and η have
// no lesson of their own but are drawn against either condition.
TEST(ConditionLessons, TellTheSweptParameter) {
    Notebook notebook;
    add_sweep(notebook, kDefaultTexts, {6, 280, 320, 3});
    add_sweep(notebook, kDefaultTexts, {8, 280, 320, 3});
    std::vector<const NotebookRun*> input_t, condition_t;
    for (const NotebookRun& run : notebook.runs()) {
        (run.group == 1 ? input_t : condition_t).push_back(&run);
    }
    EXPECT_EQ(swept_parameter(input_t), index(Input::T));
    EXPECT_EQ(swept_parameter(condition_t), sweep_parameter(Condition::Temperature));
    const auto ff = figure_against_input(condition_t, ResultBox::FF);
    ASSERT_TRUE(ff);
    EXPECT_EQ(ff->x_low, 280);
    EXPECT_EQ(ff->x_high, 320);
    EXPECT_FALSE(condition_lesson(condition_t, *ff, ResultBox::FF));
}

TEST(NotebookRuns, KeepsFaultsReasonsAndTheExactDomain) {
    const NotebookRun fault = compute_run(with(5, "0"));
    EXPECT_EQ(fault.error, "0 による浮動小数点数除算");
    EXPECT_TRUE(fault.exact_outside != "");

    const NotebookRun word = compute_run(with(2, "abc"));
    EXPECT_EQ(word.error, "'abc' は浮動小数点数ではありません");
    EXPECT_EQ(word.exact_outside, "");
    EXPECT_FALSE(word.exact.Voc);

    // a 1 cm² cell's short-circuit current lies below the grid
    const NotebookRun large = compute_run(with(0, "1"));
    EXPECT_EQ(large.error, "");
    int undetermined = 0;
    for (int k = 0; k < kResultBoxes; ++k) {
        EXPECT_EQ(large.results[k] == kUndeterminedText, !large.reasons[k].empty()) << k;
        undetermined += !large.reasons[k].empty();
    }
    EXPECT_GT(undetermined, 0);
    EXPECT_NEAR(*large.exact.Isc, -0.01, 1e-4);
}

// Runs on several threads give what one run at a time gives, bit for bit.
TEST(NotebookRuns, InParallelAsOneByOne) {
    std::vector<ParameterTexts> texts;
    for (const char* rs : {"0", "3", "10", "25", "-20"}) {
        for (const char* t : {"250", "300", "350"}) {
            ParameterTexts cell = with(2, rs);
            cell[6] = t;
            texts.push_back(cell);
        }
    }
    texts.push_back(with(0, "1"));
    texts.push_back(with(5, "2"));
    texts.push_back(with(3, "1e7"));
    texts.push_back(with(5, "0"));
    const std::vector<NotebookRun> together = compute_runs(texts);
    ASSERT_EQ(together.size(), texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const NotebookRun alone = compute_run(texts[k]);
        const NotebookRun& run = together[k];
        EXPECT_EQ(run.inputs, texts[k]);
        EXPECT_EQ(run.results, alone.results) << k;
        EXPECT_EQ(run.reasons, alone.reasons) << k;
        EXPECT_EQ(run.error, alone.error) << k;
        EXPECT_EQ(run.exact_outside, alone.exact_outside) << k;
        for (const Figure figure : kFigures) {
            ASSERT_EQ((run.exact.*figure).has_value(), (alone.exact.*figure).has_value()) << k;
            if ((run.exact.*figure).has_value()) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(*(run.exact.*figure)),
                          std::bit_cast<std::uint64_t>(*(alone.exact.*figure)))
                    << k;
            }
        }
    }
}

}  // namespace
}  // namespace helvarin
