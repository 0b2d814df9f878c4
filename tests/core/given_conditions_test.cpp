#include "fit/given_conditions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exact/exact_solution.h"
#include "fit/fit_warnings.h"

namespace helvarin::fit {
namespace {

struct ChoiceCase {
    const char* name;
    std::size_t file;
    std::optional<double> given, standing;
};

// 500 is given before the first file, 700 before the third.
class ChoiceForTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceForTest, RightBeforeOverridesEarlierStands) {
    const ChoiceCase& c = GetParam();
    const ConditionChoice choice = choice_for({{0, 500}, {2, 700}}, c.file, 42);
    EXPECT_TRUE(choice.stated);
    EXPECT_EQ(choice.given, c.given);
    EXPECT_EQ(choice.standing, c.standing);
    EXPECT_EQ(choice.fallback, 42);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChoiceForTest,
                         testing::Values(ChoiceCase{"First", 0, 500, std::nullopt},
                                         ChoiceCase{"Second", 1, std::nullopt, 500},
                                         ChoiceCase{"Third", 2, 700, 500},
                                         ChoiceCase{"Fourth", 3, std::nullopt, 700}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of one curve of the exact cell at `temperature`, stating nothing.
std::string curve_file(const char* name, double temperature) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
    std::ofstream out(path);
    out << "V,I\n";
    const auto cell = exact::cell_from_inputs(1, 0.035, 0.5, 1000, 1e-12, 1.2, temperature);
    for (const exact::CurvePoint& p : exact::curve(cell, 0, 0.7, 60))
        out << p.V << "," << p.I << "\n";
    return path.string();
}

// Two files at two temperatures, the second's given before it: one row a file, a fit across
// both, and for cells in series on an area nobody gave, the warning that says so.
TEST(FitGiven, WeighsEachFilesOptionsAndFitsAcrossThem) {
    GivenFit given;
    given.files = {curve_file("given_a.csv", 298.15), curve_file("given_b.csv", 323.15)};
    given.temperatures = {{0, 298.15}, {1, 323.15}};
    given.cells = 2;
    const GivenSession s = fit_given(given);
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.under[0].at.temperature, 298.15);
    EXPECT_EQ(s.under[1].at.temperature, 323.15);
    EXPECT_EQ(s.under[1].temperature_from, measurement::Source::Given);
    EXPECT_EQ(s.under[0].at.light, quantities::kReferenceLight);
    EXPECT_EQ(s.area.from, measurement::Source::Default);
    EXPECT_EQ(s.cells.value, 2);
    EXPECT_EQ(s.cells.from, measurement::Source::Given);
    EXPECT_TRUE(s.fit.result.translated);
    EXPECT_EQ(s.fit.by_condition.size(), 2u);
    EXPECT_EQ(s.fit.conditions.temperature, quantities::kReferenceTemperature);
    const std::string warning = unknown_area_warning({1, 0, 2, given.material_name});
    EXPECT_NE(std::find(s.fit.result.warnings.begin(), s.fit.result.warnings.end(), warning),
              s.fit.result.warnings.end());
}

}  // namespace
}  // namespace helvarin::fit
