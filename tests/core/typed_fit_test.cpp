#include "notebook/typed_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact/exact_solution.h"
#include "fit/fit.h"

using namespace helvarin::fit;

namespace helvarin::notebook {
namespace {

// A file of two curves of the exact cell at 298.15 K, the second also under 323.15 K as stated,
// its header stating an area of 2 cm².
SessionFile two_conditions() {
    SessionFile f{"f", {}};
    for (double T : {298.15, 323.15}) {
        measurement::MeasuredCurve c;
        const auto cell = exact::cell_from_inputs(1, 0.035, 0.5, 1000, 1e-12, 1.2, T);
        for (const exact::CurvePoint& p : exact::curve(cell, 0, 0.7, 60))
            c.points.push_back({p.V, p.I});
        c.temperature = T;
        f.file.curves.push_back(c);
    }
    f.file.area = 2;
    return f;
}

TypedFit typed(std::vector<std::array<std::string, 2>> rows) {
    TypedFit t;
    t.area = "1";
    t.temperature = "300";
    t.rows = std::move(rows);
    return t;
}

struct UnreadableCase {
    const char* name;
    TypedFit typed;
    UnreadableText::Box box;
    std::size_t row;
};

class UnreadableTest : public testing::TestWithParam<UnreadableCase> {};

// The first text that reads as no number is named, with its row.
TEST_P(UnreadableTest, NamesTheFirstBoxThatIsNoNumber) {
    const UnreadableCase& c = GetParam();
    const std::vector<SessionFile> files = {two_conditions()};
    const std::vector<ConditionRow> rows = condition_rows(files, Rows::AlikeCurves);
    try {
        fit_typed(files, rows, c.typed);
        FAIL() << "read every text";
    } catch (const UnreadableText& e) {
        EXPECT_EQ(e.box, c.box);
        EXPECT_EQ(e.row, c.row);
        EXPECT_FALSE(e.Message.empty());
    }
}

TypedFit with(TypedFit t, std::string TypedFit::*box, const char* text) {
    t.*box = text;
    return t;
}

using Box = UnreadableText::Box;
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableTest,
    testing::Values(
        UnreadableCase{"S", with(typed({{"", "x"}, {"", ""}}), &TypedFit::area, "s"), Box::Area, 0},
        UnreadableCase{"T", with(typed({{"", ""}, {"", ""}}), &TypedFit::temperature, "t"),
                       Box::Temperature, 0},
        UnreadableCase{"LightOfTheSecondRow", typed({{"", ""}, {"l", "x"}}), Box::Light, 1},
        UnreadableCase{"TemperatureOfTheFirstRow", typed({{"", "x"}, {"l", ""}}),
                       Box::RowTemperature, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows under two temperatures fit across both at the parameters' T; the first file's S is taken
// while its values are kept.
TEST(FitTyped, FitsTheRowsAsTypedAcrossTheirConditions) {
    const std::vector<SessionFile> files = {two_conditions()};
    const std::vector<ConditionRow> rows = condition_rows(files, Rows::AlikeCurves);
    ASSERT_EQ(rows.size(), 2u);
    const TypedSession s = fit_typed(files, rows, typed({{"", "298.15"}, {"", "323.15"}}));
    EXPECT_TRUE(s.area_from_file);
    EXPECT_EQ(s.fit.conditions.area, 2);
    EXPECT_TRUE(s.fit.result.translated);
    EXPECT_EQ(s.fit.conditions.temperature, 300);
    ASSERT_EQ(s.fit.by_condition.size(), 2u);
    EXPECT_EQ(s.fit.by_condition[1].at.temperature, 323.15);

    TypedFit aside = typed({{"", "298.15"}, {"", "298.15"}});
    aside.file_values = false;
    const TypedSession one = fit_typed(files, rows, aside);
    EXPECT_FALSE(one.area_from_file);
    EXPECT_EQ(one.fit.conditions.area, 1);
    EXPECT_FALSE(one.fit.result.translated);
    EXPECT_EQ(one.fit.by_condition.size(), 1u);
}

// A cell's area the user gives is a number within an area's range.
TEST(ReadCellArea, TakesOnlyAnArea) {
    EXPECT_EQ(read_cell_area("0.5"), 0.5);
    for (const char* text : {"x", "0", "-1", "1e9"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(read_cell_area(text), UnreadableText);
    }
}

}  // namespace
}  // namespace helvarin::notebook
