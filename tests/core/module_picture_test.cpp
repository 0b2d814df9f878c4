// What the module's readers see besides the curve: each cell's place counted from 1, the hot
// spot, the even bypass groups, the power colour scale and the CSV table.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/std_compat.h"
#include "module/array_solver.h"
#include "module/cell_grid.h"
#include "module/cell_place.h"
#include "module/hot_spot.h"
#include "module/module_csv.h"
#include "module/power_scale.h"
#include "text/language.h"

namespace {

using namespace helvarin::module;
namespace exact = helvarin::exact;
namespace text = helvarin::text;

// The layout file's example cell: 60 of them make a 250 W module.
const exact::DiodeCell kCell = exact::cell_from_inputs(243.36, 0.0375, 0.004, 500, 1e-12, 1.2, 298.15);
const exact::Figures kFigures = exact::exact_figures(kCell, 243.36);

Layout layout(Breakdown breakdown, int cells, std::vector<int> bypass, int modules = 1,
              int strings = 1) {
    return uniform_layout({kCell, breakdown}, cells, std::move(bypass), 0.5, modules, strings);
}

// Two strings of three modules of four cells under two bypass diodes each.
TEST(CellPlace, CountsCellsAndDiodesAsTheLayoutDoesAndPeopleFromOne) {
    const Layout l = layout({}, 4, {2, 2}, 3, 2);
    struct Case {
        int string, module, cell;
    };
    for (const Case c : {Case{0, 0, 0}, Case{0, 0, 3}, Case{0, 2, 1}, Case{1, 0, 0}, Case{1, 2, 3}}) {
        const Place p = cell_place(l, l.index(c.string, c.module, c.cell));
        EXPECT_EQ(p.string, c.string);
        EXPECT_EQ(p.module, c.module);
        EXPECT_EQ(p.index, c.cell);
        const Place counted = counted_from_one(p);
        EXPECT_EQ(counted.string, c.string + 1);
        EXPECT_EQ(counted.module, c.module + 1);
        EXPECT_EQ(counted.index, c.cell + 1);
    }
    // diodes string by string, module by module, group by group: the 10th is string 2's
    // second module's second group
    const Place diode = bypass_place(l, 9);
    EXPECT_EQ(diode.string, 1);
    EXPECT_EQ(diode.module, 1);
    EXPECT_EQ(diode.index, 1);
    for (std::size_t k = 0; k < 12; ++k) {
        const Place p = bypass_place(l, k);
        EXPECT_EQ(bypass_index(l, p.string, p.module, p.index), k);
    }
}

// Real modules' counts are six rows; the string turns back at each row's end, and every spot
// of the grid leads back to its cell or to none.
TEST(CellGrid, RowsAsRealModulesAndTheStringTurningAtEachEnd) {
    struct Case {
        int cells, rows, columns;
    };
    for (const Case& c : {Case{60, 6, 10}, Case{72, 6, 12}, Case{12, 6, 2}, Case{1, 1, 1},
                          Case{7, 3, 3}, Case{6, 2, 3}, Case{1000, 32, 32}}) {
        const CellGrid grid = cell_grid(c.cells);
        EXPECT_EQ(grid.rows, c.rows) << c.cells;
        EXPECT_EQ(grid.columns, c.columns) << c.cells;
        std::vector<bool> seen(c.cells);
        for (int row = -1; row <= grid.rows; ++row) {
            for (int column = -1; column <= grid.columns; ++column) {
                const int cell = cell_at_spot(grid, c.cells, {row, column});
                if (cell < 0) continue;
                const GridSpot spot = grid_spot(grid, cell);
                EXPECT_TRUE(spot.row == row && spot.column == column) << c.cells << " cell " << cell;
                seen[cell] = true;
            }
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; })) << c.cells;
    }
    const CellGrid module = cell_grid(60);
    EXPECT_EQ(grid_spot(module, 9).column, 9);
    EXPECT_EQ(grid_spot(module, 10).column, 9);
    EXPECT_EQ(grid_spot(module, 19).column, 0);
    EXPECT_EQ(grid_spot(module, 20).column, 0);
}

TEST(BypassGroups, SplitAsEvenlyAsTheCountAllowsLargerFirst) {
    struct Case {
        int cells, groups;
        std::vector<int> sizes;
    };
    for (const Case& c : {Case{60, 3, {20, 20, 20}}, Case{10, 3, {4, 3, 3}}, Case{11, 3, {4, 4, 3}},
                          Case{2, 2, {1, 1}}, Case{5, 1, {5}}, Case{5, 0, {}}}) {
        EXPECT_EQ(even_bypass_groups(c.cells, c.groups), c.sizes) << c.cells << " in " << c.groups;
        EXPECT_TRUE(has_even_bypass(layout({}, c.cells, c.sizes)));
    }
    for (const std::vector<int>& uneven :
         {std::vector<int>{3, 4, 3}, std::vector<int>{3, 3, 4}, std::vector<int>{6, 4}}) {
        EXPECT_FALSE(has_even_bypass(layout({}, 10, uneven)));
    }
}

// A new shape keeps each shaded cell that it still has, at its string, module and cell; the
// cells it adds are in full light.
TEST(LayoutShape, KeepsTheLightOfTheCellsStillThere) {
    Layout from = layout({}, 4, {2, 2}, 3, 2);
    from.light[from.index(0, 0, 0)] = 0.1;
    from.light[from.index(1, 0, 1)] = 0.2;
    from.light[from.index(1, 2, 3)] = 0.3;
    struct Shaded {
        int string, module, cell;
        double light;
    };
    struct Case {
        int cells, modules, strings;
        std::vector<Shaded> kept;
    };
    const Shaded first{0, 0, 0, 0.1}, second{1, 0, 1, 0.2}, third{1, 2, 3, 0.3};
    for (const Case& c :
         {Case{4, 3, 2, {first, second, third}}, Case{5, 4, 3, {first, second, third}},
          Case{3, 2, 2, {first, second}}, Case{4, 3, 1, {first}}, Case{1, 1, 1, {first}}}) {
        Layout to = layout({}, c.cells, {}, c.modules, c.strings);
        keep_light(from, to);
        for (const Shaded& k : c.kept) {
            EXPECT_EQ(to.light[to.index(k.string, k.module, k.cell)], k.light)
                << c.cells << " × " << c.modules << " × " << c.strings;
        }
        EXPECT_EQ(std::count(to.light.begin(), to.light.end(), 1.0),
                  static_cast<long>(to.light.size() - c.kept.size()))
            << c.cells << " × " << c.modules << " × " << c.strings;
    }
}

// A leaf on the fourth cell of the second module takes up power when the string draws most of a
// lit cell's current; in full light no cell does, not even the one that delivers least.
TEST(HotSpot, TheCellThatTakesUpPowerOrNone) {
    Layout l = layout({0.002, -15, 3}, 6, {3, 3}, 2);
    const ArraySolver lit(l);
    const OperatingState bright = lit.state_at_voltage(lit.figures().mpp.V);
    EXPECT_FALSE(hot_spot(l, bright));

    const std::size_t leaf = l.index(0, 1, 3);
    l.light[leaf] = 0.2;
    const ArraySolver shaded(l);
    const OperatingState state = shaded.state_at_current(-0.9 * std::abs(*kFigures.Isc));
    const std::optional<HotSpot> hot = hot_spot(l, state);
    ASSERT_TRUE(hot);
    EXPECT_EQ(hot->cell, leaf);
    EXPECT_EQ(hot->place.string, 0);
    EXPECT_EQ(hot->place.module, 1);
    EXPECT_EQ(hot->place.index, 3);
    EXPECT_EQ(hot->V, state.cells[leaf].V);
    EXPECT_EQ(hot->dissipated, -state.cells[leaf].P);
    EXPECT_GT(hot->dissipated, 0);
}

// Every front end tells the hot spot in these words: the place counted from 1, the power before
// the voltage that drives it in English, each figure as the front end writes it.
TEST(HotSpot, OneSentenceInEachLanguage) {
    const HotSpot hot{7, Place{0, 1, 3}, -14.37312, 37.41178};
    auto figure = [](double x) {
        std::ostringstream out;
        out.precision(4);
        out << x;
        return out.str();
    };
    struct Case {
        text::Language language;
        std::optional<HotSpot> hot;
        const char* said;
    };
    const Case cases[] = {
        {text::Language::Japanese, hot,
         "最も熱いセル: ストリング 1 モジュール 2 セル 4、-14.37 V で 37.41 W を消費"},
        {text::Language::English, hot,
         "Hottest cell: string 1 module 2 cell 4, dissipating 37.41 W at -14.37 V"},
        {text::Language::Japanese, std::nullopt, "電力を消費しているセルはありません"},
        {text::Language::English, std::nullopt, "No cell dissipates power"},
    };
    for (const Case& c : cases) {
        text::use_language(c.language);
        EXPECT_EQ(hot_spot_sentence(c.hot, figure), c.said);
    }
    text::use_language(text::Language::Japanese);
}

// The scale's ends come from the cell and the shape: a fully lit cell's power on the delivering
// side; on the dissipating side what the rest of its group can deliver into it, held by the
// breakdown voltage where the cell breaks down first.
TEST(PowerScale, EndsFollowTheCellAndTheShape) {
    const double P = *kFigures.Pmax, I = -*kFigures.Isc;
    struct Case {
        const char* name;
        Layout layout;
        double dissipating;
    };
    const Case cases[] = {
        {"three groups, breakdown at -15 V", layout({0.002, -15, 3}, 60, {20, 20, 20}),
         19 * P + 0.5 * I},
        {"three groups, breakdown at -5.5 V", layout(kLiteratureBreakdown, 60, {20, 20, 20}),
         5.5 * I},
        {"no diodes: the whole string", layout({}, 60, {}, 2), 119 * P},
        {"one cell alone", layout({}, 1, {}), P},
    };
    for (const Case& c : cases) {
        const PowerScale scale = power_scale(c.layout);
        EXPECT_DOUBLE_EQ(scale.delivering, P) << c.name;
        EXPECT_DOUBLE_EQ(scale.dissipating, c.dissipating) << c.name;
    }
    Layout shaded = cases[0].layout;
    shaded.light[3] = 0.2;
    shaded.light[40] = 0;
    EXPECT_EQ(power_scale(shaded).dissipating, power_scale(cases[0].layout).dissipating);
}

// Stretched to one operating point, each end is the most a cell delivers or takes up there; an
// end no cell reaches keeps the layout's.
TEST(PowerScale, RelativeEndsAreThisPointsExtremes) {
    const PowerScale absolute{5, 100};
    struct Case {
        const char* name;
        std::vector<double> delivered;
        double delivering, dissipating;
    };
    const Case cases[] = {
        {"a hot spot", {4.5, 4.4, -37, 2}, 4.5, 37},
        {"every cell delivers", {4.5, 4.4}, 4.5, 100},
        {"every cell dissipates", {-1, -3}, 5, 3},
        {"no cells", {}, 5, 100},
    };
    for (const Case& c : cases) {
        const PowerScale scale = relative_power_scale(absolute, c.delivered);
        EXPECT_EQ(scale.delivering, c.delivering) << c.name;
        EXPECT_EQ(scale.dissipating, c.dissipating) << c.name;
    }
}

// One diverging scale: white at 0 W, blue to the delivering end, red to the dissipating one,
// each side on its own end, saturated beyond.
TEST(PowerScale, ColoursDivergeFromWhiteAtZero) {
    const PowerScale scale{4, 80};
    struct Case {
        double dissipated;
        Rgb colour;
    };
    const Case cases[] = {
        {0, {0xf7, 0xf7, 0xf7}},   {-4, {0x21, 0x66, 0xac}}, {-2, {0x67, 0xa9, 0xcf}},
        {-40, {0x21, 0x66, 0xac}}, {40, {0xef, 0x8a, 0x62}}, {80, {0xb2, 0x18, 0x2b}},
        {1e9, {0xb2, 0x18, 0x2b}},
    };
    for (const Case& c : cases) {
        const Rgb rgb = power_colour(c.dissipated, scale);
        EXPECT_EQ(rgb.red, c.colour.red) << c.dissipated;
        EXPECT_EQ(rgb.green, c.colour.green) << c.dissipated;
        EXPECT_EQ(rgb.blue, c.colour.blue) << c.dissipated;
    }
    const Rgb slightly_delivering = power_colour(-0.1, scale);
    EXPECT_GT(slightly_delivering.blue, slightly_delivering.red);
    const Rgb slightly_dissipating = power_colour(1, scale);
    EXPECT_GT(slightly_dissipating.red, slightly_dissipating.blue);
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');) out.push_back(f);
    if (!line.empty() && line.back() == ',') out.emplace_back();
    return out;
}

// A leaf on the fourth cell: the table starts with a byte order mark and one header, its
// currents are negative while delivering, and the cell rows count places from 1.
TEST(ModuleCsv, OneHeaderCurvesThenEveryCellCountedFromOne) {
    Layout l = layout({0.002, -15, 3}, 60, {20, 20, 20});
    l.light[3] = 0.2;
    const ArraySolver solver(l);
    const ArrayFigures figures = solver.figures();
    const auto curve = solver.curve(5, figures.Voc);
    const OperatingState state = solver.state_at_voltage(figures.mpp.V);
    const std::string csv = module_csv(l, curve, figures, state);
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    std::vector<std::vector<std::string>> rows;
    std::stringstream in(csv.substr(3));
    for (std::string line; std::getline(in, line);) {
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        rows.push_back(fields(line));
    }
    ASSERT_EQ(rows.size(), 1 + curve.size() + figures.maxima.size() + 2 + 60);
    EXPECT_EQ(rows[0].size(), 8u);
    EXPECT_EQ(rows[0][5], "V [V]");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].size(), 8u) << r;
        EXPECT_NE(rows[r][0], rows[0][0]) << "a second header at row " << r;
    }
    auto number = [](const std::string& text) {
        double x = 0;
        std::from_chars(text.data(), text.data() + text.size(), x);
        return x;
    };
    const auto& operating = rows[curve.size() + figures.maxima.size() + 2];
    EXPECT_EQ(number(operating[6]), state.point.I);
    EXPECT_LT(number(operating[6]), 0);
    EXPECT_EQ(operating[1], "");
    const auto& leaf = rows[curve.size() + figures.maxima.size() + 3 + 3];
    EXPECT_EQ((std::vector<std::string>(leaf.begin() + 1, leaf.begin() + 5)),
              (std::vector<std::string>{"1", "1", "4", "0.2"}));
    EXPECT_EQ(number(leaf[5]), state.cells[3].V);
    EXPECT_EQ(number(leaf[7]), state.cells[3].P);
    EXPECT_LT(number(leaf[7]), -1);
}

}  // namespace
