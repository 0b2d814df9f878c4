/*
 * Follows a sweep from its typed text through its checks and its values to the cells it makes. A
 * sweep is given as a parameter index, two ends, a number of values and an optional logarithmic
 * flag; indices 0 to 6 replace an input text, 7 sets the light and 8 the temperature. The tests of
 * the cells take the sweep's values as given and rebuild from them the cells they expect. The
 * locale is shared by the whole process and decides the decimal mark, so the tests that change it
 * must put it back.
 */
#include "notebook/sweep.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "classic/number_text.h"
#include "common/std_compat.h"
#include "conditions/conditions.h"

using helvarin::classic::decimal_separator;
using helvarin::classic::exact_parameter_text;
using helvarin::classic::read_parameter;
using helvarin::conditions::RunConditions;
using helvarin::conditions::translated_cell;
using helvarin::conditions::TranslatedCell;
using helvarin::notebook::kMaxSweepSteps;
using helvarin::notebook::kSweepParameters;
using helvarin::notebook::parameter_index;
using helvarin::notebook::parse_sweep;
using helvarin::notebook::Sweep;
using helvarin::notebook::sweep_cells;
using helvarin::notebook::sweep_cells_problem;
using helvarin::notebook::sweep_parameter;
using helvarin::notebook::sweep_parameter_name;
using helvarin::notebook::sweep_problem;
using helvarin::notebook::sweep_texts;
using helvarin::notebook::sweep_values;
using helvarin::quantities::Condition;
using helvarin::quantities::InputValues;
using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::kInputs;
using helvarin::quantities::ParameterTexts;

namespace helvarin {
namespace {

// Comparing bit patterns is stricter than comparing doubles: 0.0 and -0.0 differ, and a NaN equals
// a NaN of the same pattern.
std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

struct ValuesCase {
    const char* label;
    Sweep sweep;
    std::vector<double> values;
};

class SweepValues : public testing::TestWithParam<ValuesCase> {};

TEST_P(SweepValues, StepsFromEndToEnd) {
#if defined(__EMSCRIPTEN__)
    // Only the logarithmic cases are skipped; the linear ones must match bit for bit here too.
    if (GetParam().sweep.logarithmic) {
        GTEST_SKIP() << "WebAssembly's logl and expl are the double ones: a logarithmic sweep's "
                        "values differ there in their last bits";
    }
#endif
    const std::vector<double> values = sweep_values(GetParam().sweep);
    // Fatal on a mismatch, because the loop below indexes both lists by the same k.
    ASSERT_EQ(values.size(), GetParam().values.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        // The expected values are the doubles nearest to the decimals written, so plain stepping
        // is not enough: 0.1 + 0.2 in doubles is 0.30000000000000004 and would fail against 0.3.
        EXPECT_EQ(bits(values[k]), bits(GetParam().values[k])) << k << ": " << values[k];
    }
}

// The awkward ends show that an end is returned as given: 1/3 rounded to 15 digits would be
// another double. In the fine case the step is 2^-51, about 4e-16, so rounding to 15 digits would
// collapse the three values into 1.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, SweepValues,
    testing::Values(
        ValuesCase{"rs", {2, 0, 50, 11}, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}},
        ValuesCase{"tenths", {1, 0.1, 0.9, 9}, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}},
        ValuesCase{"falling", {6, 350, 250, 3}, {350, 300, 250}},
        ValuesCase{"awkward_ends", {0, 0.1, 1.0 / 3, 2}, {0.1, 1.0 / 3}},
        ValuesCase{"log_decades", {4, 1e-13, 1e-10, 4, true}, {1e-13, 1e-12, 1e-11, 1e-10}},
        ValuesCase{"log_halves", {1, 0.01, 0.0025, 3, true}, {0.01, 0.005, 0.0025}},
        // steps far finer than 15 digits are left unrounded
        ValuesCase{"fine", {3, 1, 1 + 0x1p-50, 3}, {1, 1 + 0x1p-51, 1 + 0x1p-50}}),
    [](const auto& info) { return info.param.label; });

// Equal within the rounding of each value to 15 significant digits.
TEST(SweepValues, LogarithmicValuesHaveEqualRatios) {
    const std::vector<double> values = sweep_values({5, 1, 3, 5, true});
    for (std::size_t k = 1; k < values.size(); ++k) {
        // Five values from 1 to 3 make four steps, so the common ratio is the fourth root of 3,
        // about 1.316.
        EXPECT_NEAR(values[k] / values[k - 1], std::pow(3.0, 0.25), 1e-14);
    }
}

TEST(Sweep, ProblemsAreNamed) {
    EXPECT_FALSE(sweep_problem({2, 0, 50, 11}));
    // Index 8 is the last parameter, so 9 and -1 fall just outside either end.
    EXPECT_TRUE(sweep_problem({9, 1, 50, 11}));
    EXPECT_TRUE(sweep_problem({-1, 1, 50, 11}));
    // the light and the cell temperature are positive
    EXPECT_FALSE(sweep_problem({7, 100, 1000, 10, true}));
    EXPECT_FALSE(sweep_problem({8, 250, 350, 3}));
    EXPECT_TRUE(sweep_problem({7, 0, 1000, 11}));
    EXPECT_TRUE(sweep_problem({8, -10, 350, 3}));
    // Two ends need at least two values, and the count is refused from one past the maximum.
    EXPECT_TRUE(sweep_problem({2, 0, 50, 1}));
    EXPECT_TRUE(sweep_problem({2, 0, 50, kMaxSweepSteps + 1}));
    EXPECT_TRUE(sweep_problem({2, 0, std::numeric_limits<double>::infinity(), 11}));
    EXPECT_TRUE(sweep_problem({2, 0, 50, 11, true}));
    // The ratio of these ends is positive, so a check of the ratio alone would let them through; a
    // logarithmic sweep needs the ends themselves to be positive.
    EXPECT_TRUE(sweep_problem({2, -1, -50, 11, true}));
}

// Every text a sweep writes reads back through the input boxes as exactly its double, with
// either decimal mark, for round values and for random bit patterns.
class ExactText : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // A failed setlocale leaves the locale as it was, so without the skip the case would
        // repeat the "C" one under another name.
        if (std::setlocale(LC_ALL, GetParam()) == nullptr) GTEST_SKIP() << GetParam();
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(ExactText, ReadsBackAsTheSameDouble) {
    // -1.706777165336792e-07 is the shortest text of its double, but read in extended
    // precision it rounds to the next double
    std::vector<double> values = {0.1,    1.0 / 3,
                                  5e-324, 2.2250738585072009e-308,
                                  1e-13,  5000,
                                  -2.5,   1.7976931348623157e308,
                                  0.0,    -1.706777165336792e-07};
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 random(12);
    while (values.size() < 20000) {
        // Random bits spread the values over the whole range of exponents, subnormals included,
        // where a uniform distribution would hardly reach the small ones. Infinities and NaNs are
        // dropped, and the loop goes on until the list, with the ten chosen values, holds 20000.
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x)) values.push_back(x);
    }
    for (const double x : values) {
        const std::string text = exact_parameter_text(x);
        EXPECT_EQ(bits(read_parameter(text)), bits(x)) << text;
    }
    EXPECT_EQ(exact_parameter_text(0.5), std::string("0") + decimal_separator() + "5");
    // This text has no decimal mark, so it is the same in both locales, unlike 0.5, which takes
    // the mark of the current one.
    EXPECT_EQ(exact_parameter_text(1e-13), "1e-13");
}

INSTANTIATE_TEST_SUITE_P(Locales, ExactText, testing::Values("C", "de_DE.UTF-8"));

TEST(Sweep, ReplacesOnlyTheSweptText) {
    // Three values from 0 to 50 are 0, 25 and 50, written into text 2 of successive copies.
    const std::vector<ParameterTexts> texts = sweep_texts(kDefaultTexts, {2, 0, 50, 3});
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1][2], "25");
    EXPECT_EQ(texts[2][2], "50");
    for (const ParameterTexts& t : texts) {
        for (int k : {0, 1, 3, 4, 5, 6}) EXPECT_EQ(t[k], kDefaultTexts[k]);
    }
}

TEST(Sweep, NamesEveryParameterAsItIsRead) {
    for (int k = 0; k < kSweepParameters; ++k) {
        EXPECT_EQ(parameter_index(sweep_parameter_name(k)), k) << k;
    }
    EXPECT_EQ(parameter_index("light"), sweep_parameter(Condition::Light));
    EXPECT_EQ(parameter_index("temperature"), sweep_parameter(Condition::Temperature));
}

// A temperature of 0 stands for the cell's own T. The material's values are copied in beside its
// name, as a translation takes the values and not the name; an unknown name leaves them at their
// defaults.
RunConditions at(double light, double temperature, const char* material = "silicon") {
    RunConditions c;
    c.at = {light, temperature};
    c.material = material;
    if (const conditions::Material* m = conditions::find_material(material)) c.values = m->values;
    return c;
}

// Reads in the current locale, so the texts must use its decimal mark.
InputValues values_of(const ParameterTexts& texts) {
    InputValues values;
    for (int k = 0; k < kInputs; ++k) values[k] = read_parameter(texts[k]);
    return values;
}

struct CellsCase {
    const char* label;
    Sweep sweep;
    RunConditions at;  // what the window's panel shows
};

class ConditionCells : public testing::TestWithParam<CellsCase> {};

// Every cell of a sweep is the base cell, with its swept value, translated to its conditions:
// its texts read back as the translated doubles, a text whose value stays is kept as typed,
// and the cell keeps the conditions it was translated to.
TEST_P(ConditionCells, AreTheTranslatedCells) {
    const CellsCase& c = GetParam();
    const ParameterTexts base = {"0.5", "0.01", "10", "5000", "1e-13", "1.3", "300"};
    const std::vector<TranslatedCell> cells = sweep_cells(base, c.sweep, c.at);
    const std::vector<double> values = sweep_values(c.sweep);
    ASSERT_EQ(cells.size(), values.size());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // The expected cell is built in two parts, the texts as they stand before translation and
        // the conditions to translate them to; the swept value goes into exactly one of them.
        ParameterTexts typed = base;
        RunConditions expected = c.at;
        if (c.sweep.parameter == 7) {
            expected.at.light = values[k];
        } else if (c.sweep.parameter == 8) {
            expected.at.temperature = values[k];
        } else {
            typed[c.sweep.parameter] = exact_parameter_text(values[k]);
        }
        // This has to follow the swept value and read `typed`, not `base`: in a sweep of text 6
        // from 250 to 350 each cell's own T is the swept one, where `base` would give 300
        // throughout.
        if (expected.at.temperature == 0) expected.at.temperature = read_parameter(typed[6]);
        const TranslatedCell& cell = cells[k];
        EXPECT_EQ(bits(cell.conditions.at.light), bits(expected.at.light)) << k;
        EXPECT_EQ(bits(cell.conditions.at.temperature), bits(expected.at.temperature)) << k;
        EXPECT_EQ(cell.conditions.material, expected.material);
        // The expectation comes from the same translate function, so this test covers how a sweep
        // uses it, not the physics in it.
        const InputValues translated =
            conditions::translate(values_of(typed), expected.at, expected.values);
        const InputValues read = values_of(cell.texts);
        for (int i = 0; i < kInputs; ++i) {
            EXPECT_EQ(bits(read[i]), bits(translated[i])) << k << " " << cell.texts[i];
            // Values decide which text is kept: one that translation leaves at 5000 must still
            // read "5000" as typed, while a changed one is written out exactly.
            if (bits(translated[i]) == bits(read_parameter(typed[i]))) {
                EXPECT_EQ(cell.texts[i], typed[i]) << k;
            } else {
                EXPECT_EQ(cell.texts[i], exact_parameter_text(translated[i])) << k;
            }
        }
    }
}

// The panel's temperature of 0 in the dim light case is replaced by the swept 300, 310, 320 and
// 330 while its light of 200 stays. The sweep of text 2 holds the panel's 500 and 310 for 0, 10
// and 20 alike.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, ConditionCells,
    testing::Values(CellsCase{"light_decades", {7, 10, 1000, 3, true}, {}},
                    CellsCase{"light_beyond_one_sun", {7, 1000, 2000, 3}, at(1000, 320, "gaas")},
                    CellsCase{"temperature", {8, 250, 350, 5}, {}},
                    CellsCase{"temperature_in_dim_light", {8, 300, 330, 4}, at(200, 0, "cdte")},
                    CellsCase{"rs_at_half_light", {2, 0, 20, 3}, at(500, 310)},
                    CellsCase{"own_t", {6, 250, 350, 3}, {}}),
    [](const auto& info) { return info.param.label; });

// At its own conditions a cell is as it was typed, text for text, whatever the texts hold.
TEST(TranslatedCell, AtItsOwnConditionsKeepsEveryText) {
    // Spellings that writing the value anew would change: "0.50" would come back as "0.5".
    const ParameterTexts odd = {"0.50", "1E-2", "10.0", "5e3", "1e-13", "1", "300.0"};
    const TranslatedCell own = translated_cell(odd);
    EXPECT_EQ(own.texts, odd);
    EXPECT_EQ(own.conditions.at.temperature, 300.0);
    EXPECT_EQ(own.conditions.at.light, 1000.0);
    EXPECT_EQ(translated_cell(odd, at(1000, 300)).texts, odd);

    ParameterTexts zero = kDefaultTexts;
    zero[6] = "0";
    EXPECT_EQ(translated_cell(zero).texts, zero);

    ParameterTexts word = kDefaultTexts;
    word[6] = "abc";
    // The light differs from the reference here, so a translation is asked for, but an unreadable
    // T gives it no temperature to work with: the texts stay and the temperature is NaN.
    const TranslatedCell unread = translated_cell(word, at(500, 0));
    EXPECT_EQ(unread.texts, word);
    EXPECT_TRUE(std::isnan(unread.conditions.at.temperature));
    // T is made readable again first, so that text 2 is the only unreadable one and the
    // temperature can be 300.
    word[6] = "300";
    word[2] = "abc";
    EXPECT_EQ(translated_cell(word, at(500, 0)).texts, word);
    EXPECT_EQ(translated_cell(word, at(500, 0)).conditions.at.temperature, 300.0);
}

// A cell its conditions cannot translate keeps its texts and carries the core's reason, so that
// no run is made of it; at its own conditions nothing is checked, as nothing is translated.
TEST(TranslatedCell, ThatIsNoCellCarriesTheReason) {
    const ParameterTexts base = {"0.5", "0.01", "10", "5000", "1e-13", "1", "300"};
    const TranslatedCell frozen = translated_cell(base, at(1000, 5));
    EXPECT_EQ(frozen.texts, base);
    EXPECT_TRUE(frozen.problem);
    // The cell's material was looked up by name and this takes the first in the table, so the two
    // must lead to the same reason.
    EXPECT_EQ(frozen.problem, conditions::translated_problem(values_of(base), {1000, 5},
                                                             conditions::kMaterials[0].values));
    EXPECT_FALSE(translated_cell(base, at(500, 320)).problem);

    ParameterTexts hot = base;
    hot[6] = "5000";
    // The same 5000 K passes at its own conditions and is refused once another light calls for a
    // translation.
    EXPECT_FALSE(translated_cell(hot).problem);
    EXPECT_TRUE(translated_cell(hot, at(500, 0)).problem);

    // The temperatures are 5, 152.5 and 300: the first cell is the frozen one above, and the last
    // is at its own T, so one bad cell is enough to give the whole sweep a problem.
    const Sweep cold{8, 5, 300, 3};
    EXPECT_EQ(sweep_cells_problem(base, cold), frozen.problem);
    EXPECT_FALSE(sweep_cells(base, cold).back().problem);
    EXPECT_FALSE(sweep_cells_problem(base, {8, 250, 350, 3}));
}

// The ends of a sweep of the light or the temperature are refused in the words of the single
// boxes.
TEST(Sweep, ConditionsBeyondTheirRangeAreRefusedAsTyped) {
    // 1e-300 is positive, so it is the range of the light that refuses it, not the need for a
    // logarithm.
    EXPECT_EQ(sweep_problem({7, 1e-300, 1000, 3, true}), conditions::light_problem(1e-300));
    EXPECT_EQ(sweep_problem({7, 100, 2e5, 3}), conditions::light_problem(2e5));
    EXPECT_EQ(sweep_problem({8, 300, 5000, 3}), conditions::temperature_problem(5000));
    // Both limits belong to the range.
    EXPECT_FALSE(sweep_problem({7, conditions::kLeastLight, conditions::kMostLight, 3, true}));
}

// When `reads` is false the sweep is left empty and not compared.
struct ParseCase {
    const char* text;
    bool reads;
    Sweep sweep;
};

class SweepParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(SweepParsing, ReadsParameterRangeAndScale) {
    const auto sweep = parse_sweep(GetParam().text);
    // Fatal, so that the lines below do not read a sweep that was not parsed.
    ASSERT_EQ(sweep.has_value(), GetParam().reads);
    if (!sweep) return;
    EXPECT_EQ(sweep->parameter, GetParam().sweep.parameter);
    EXPECT_EQ(sweep->from, GetParam().sweep.from);
    EXPECT_EQ(sweep->to, GetParam().sweep.to);
    EXPECT_EQ(sweep->steps, GetParam().sweep.steps);
    EXPECT_EQ(sweep->logarithmic, GetParam().sweep.logarithmic);
}

// Blanks around a number are accepted, as in "T=350: 250 :3". The refused texts include an unknown
// name, a missing or empty count, a count that is no whole number, a word other than "log" for the
// scale, and a missing "=".
INSTANTIATE_TEST_SUITE_P(
    Texts, SweepParsing,
    testing::Values(ParseCase{"Rs=0:50:11", true, {2, 0, 50, 11}},
                    ParseCase{"Jo=1e-13:1e-10:4:log", true, {4, 1e-13, 1e-10, 4, true}},
                    ParseCase{"T=350: 250 :3", true, {6, 350, 250, 3}},
                    ParseCase{"light=100:1000:10:log", true, {7, 100, 1000, 10, true}},
                    ParseCase{"temperature=273.15:373.15:5", true, {8, 273.15, 373.15, 5}},
                    ParseCase{"G=100:1000:10", false, {}},
                    ParseCase{"Rx=0:50:11", false, {}}, ParseCase{"Rs=0:50", false, {}},
                    ParseCase{"Rs=0:50:11:lin", false, {}}, ParseCase{"Rs=a:50:11", false, {}},
                    ParseCase{"Rs=0:50:2.5", false, {}}, ParseCase{"Rs0:50:11", false, {}},
                    ParseCase{"Rs=0:50:", false, {}}));

}  // namespace
}  // namespace helvarin
