/*
 * Checks which source wins when a file's header, its curves and the user's typed values disagree
 * about area, light and temperature. A helper builds a file with fixed statements, and the tests
 * type different numbers beside it, so that a result shows where it came from.
 */
#include "fit/typed_conditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace helvarin::fit {
namespace {

// A file of one curve stated at 800 W/m² and 310 K, its header stating `area`.
SessionFile file_stating(std::optional<double> area) {
    SessionFile f{"f", {}};
    measurement::MeasuredCurve c;
    c.points = {{0, -1}, {1, 0}};
    c.light = 800;
    c.temperature = 310;
    f.file.curves = {c};
    f.file.area = area;
    return f;
}

// `file_values` says whether the file's values are kept, and `cell_area` is an area the user gives
// for the cell itself.
struct CellCase {
    const char* name;
    std::optional<double> stated;
    bool file_values;
    std::optional<double> cell_area;
    double area;
    bool area_from_file;
};

class TypedCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(TypedCellTest, TakesTheAreaFromWhereTheUserSays) {
    const CellCase& c = GetParam();
    std::vector<std::string> warnings;
    // The typed area of 2 and T of 305 differ from the file's 4 and 310, so a mix-up would show.
    const CellConditions cell = typed_cell({file_stating(c.stated)},
                                           {2, 305, c.file_values, 3, c.cell_area}, warnings);
    EXPECT_EQ(cell.conditions.area, c.area);
    EXPECT_EQ(cell.area_from_file, c.area_from_file);
    EXPECT_EQ(cell.conditions.temperature, 305);
    EXPECT_EQ(cell.conditions.cells, 3);
}

// The order of precedence: a given cell area of 0.5 beats the file's 4, which beats the typed 2
// only while the file's values are kept and it states an area.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedCellTest,
    testing::Values(CellCase{"TheFilesKept", 4, true, std::nullopt, 4, true},
                    CellCase{"TheFilesSetAside", 4, false, std::nullopt, 2, false},
                    CellCase{"NoneStated", std::nullopt, true, std::nullopt, 2, false},
                    CellCase{"ACellsAreaGiven", 4, true, 0.5, 0.5, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The table's texts are the rows' values: a blank is 1000 W/m² or the parameters' T, whatever
// the file states.
TEST(TypedRows, BlanksAreTheReferenceLightAndT) {
    const std::vector<SessionFile> files = {file_stating(std::nullopt), file_stating(std::nullopt)};
    const std::vector<ConditionRow> rows = condition_rows(files, Rows::AlikeCurves);
    std::vector<std::string> warnings;
    // Each row leaves the other column blank, so a blank must be filled on its own: 300 comes from
    // the argument after the rows, not from the file's 310.
    const std::vector<RowConditions> at =
        typed_rows(files, rows, {{500.0, std::nullopt}, {std::nullopt, 320.0}}, 300, warnings);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0].at.light, 500);
    EXPECT_EQ(at[0].at.temperature, 300);
    EXPECT_EQ(at[1].at.light, kReferenceLight);
    EXPECT_EQ(at[1].at.temperature, 320);
}

}  // namespace
}  // namespace helvarin::fit
