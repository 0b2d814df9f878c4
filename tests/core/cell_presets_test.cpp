/*
 * Checks the table of cell presets, first as input and then by the results it gives. Each entry
 * must read without a problem, name a known material and have a label no other entry has. Four
 * presets are also looked up by name, read into values and solved exactly, and the figures are
 * compared with published ones.
 */
#include "conditions/cell_presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "conditions/conditions.h"
#include "exact/exact_solution.h"
#include "study/cell_analysis.h"

using helvarin::quantities::InputValues;
using helvarin::quantities::kDefaultTexts;
using helvarin::study::InputReading;
using helvarin::study::read_inputs;

namespace helvarin::conditions {
namespace {

// Returns the table's own entry, not a copy. An unknown name throws, which fails the test that
// asked for it.
const CellPreset& preset_named(std::string_view name) {
    for (const CellPreset& preset : kCellPresets) {
        if (preset.name == name) return preset;
    }
    throw std::invalid_argument(std::string(name));
}

TEST(CellPresets, TheFirstIsTheMainWindowsDefaultCell) {
    EXPECT_EQ(preset_texts(kCellPresets[0]), kDefaultTexts);
}

TEST(CellPresets, EachReadsAsACellOfAKnownMaterialWithALabelOfItsOwn) {
    std::set<std::string_view> labels;
    for (const CellPreset& preset : kCellPresets) {
        SCOPED_TRACE(preset.name);
        EXPECT_FALSE(read_inputs(preset_texts(preset)).problem);
        EXPECT_NE(find_material(preset.material), nullptr);
        // insert reports false for a label already in the set, so a duplicate fails at the second
        // preset that has it.
        EXPECT_TRUE(labels.insert(preset_label(preset)).second);
        // every preset but the program's own cites its figures
        EXPECT_EQ(*preset.source == '\0', preset.name == std::string_view("classic"));
    }
}

// The published figures each preset stands for, as the user guide cites them.
struct Published {
    const char* preset;
    double Voc;  // V
    double Jsc;  // mA/cm²
    double FF;   // %
};

class PresetFigures : public testing::TestWithParam<Published> {};

TEST_P(PresetFigures, TheExactCurveHasThePublishedFigures) {
    const Published& published = GetParam();
    const InputReading reading = read_inputs(preset_texts(preset_named(published.preset)));
    ASSERT_FALSE(reading.problem);
    const InputValues& v = reading.values;
    const exact::Figures figures = exact::exact_figures(
        exact::cell_from_inputs(v[0], v[1], v[2], v[3], v[4], v[5], v[6]), v[0]);
    // The figures are optional values, and the checks below dereference them, so the test must
    // stop here if one is absent.
    ASSERT_TRUE(figures.Voc && figures.Isc && figures.FF);
    EXPECT_NEAR(*figures.Voc, published.Voc, 0.002 * published.Voc);
    // Dividing by v[0] and multiplying by 1000 turns the current into mA/cm², and fabs drops its
    // sign. The tolerance is 0.2 % of the published value, about 0.085 for 42.7, while the fill
    // factor may differ by 0.1 percentage points.
    EXPECT_NEAR(std::fabs(*figures.Isc) / v[0] * 1000, published.Jsc, 0.002 * published.Jsc);
    EXPECT_NEAR(*figures.FF * 100, published.FF, 0.1);
}

// The second row's figures are worked out in place: 37.5 / 60 = 0.625 V, 9.12 / 243.36 * 1000 =
// 37.48 mA/cm² and 260 / 342 = 76.0 %.
INSTANTIATE_TEST_SUITE_P(Sources, PresetFigures,
                         testing::Values(Published{"silicon-laboratory", 0.706, 42.7, 82.8},
                                         Published{"silicon-module-cell", 37.5 / 60,
                                                   9.12 / 243.36 * 1000, 260 / (37.5 * 9.12) * 100},
                                         Published{"gaas-thin-film", 1.1272, 29.78, 86.7},
                                         Published{"perovskite", 1.125, 24.92, 74.5}),
                         [](const testing::TestParamInfo<Published>& info) {
                             std::string name = info.param.preset;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "gaas-thin-film" becomes "gaas_thin_film".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace helvarin::conditions
