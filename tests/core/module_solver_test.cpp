// The module solver against a plain reference solution, against the exact cell and against
// published numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "exact/exact_solution.h"
#include "module/array_solver.h"
#include "module/junction_table.h"
#include "module/module_cell.h"
#include "module/module_layout.h"
#include "module_reference.h"

namespace {

using namespace helvarin::module;
namespace exact = helvarin::exact;

// The layout file's example cell: 243.36 cm², 37.5 mA/cm², Rs 4 mΩ, Rsh 500 Ω, n 1.2.
ModuleCell example_cell(Breakdown breakdown) {
    return {exact::cell_from_inputs(243.36, 0.0375, 0.004, 500, 1e-12, 1.2, 298.15), breakdown};
}

struct Shade {
    int string, module, cell;
    double light;
};

struct ReferenceCase {
    std::string name;
    ModuleCell cell;
    int cells;
    std::vector<int> bypass;
    int modules, strings;
    std::vector<Shade> shade;
};

Layout layout_of(const ReferenceCase& c) {
    Layout layout = uniform_layout(c.cell, c.cells, c.bypass, 0.5, c.modules, c.strings);
    for (const Shade& s : c.shade) layout.light[layout.index(s.string, s.module, s.cell)] = s.light;
    return layout;
}

class AgainstReference : public testing::TestWithParam<ReferenceCase> {};

// The maximum power within 1e-6 relative, its voltage within 1e-3 relative, every maximum found;
// Voc and Isc within 1e-9.
TEST_P(AgainstReference, FiguresAndEveryMaximum) {
    const Layout layout = layout_of(GetParam());
    const ArrayFigures f = ArraySolver(layout).figures();
    const module_reference::Reference reference(layout);
    const long double Voc = reference.open_circuit_voltage();
    const long double Isc = reference.array_current(0);
    EXPECT_NEAR(f.Voc, static_cast<double>(Voc), 1e-9 * Voc);
    EXPECT_NEAR(-f.Isc, static_cast<double>(Isc), 1e-9 * Isc);
    const auto maxima = reference.maxima(400);
    ASSERT_EQ(f.maxima.size(), maxima.size());
    double best = 0;
    for (std::size_t k = 0; k < maxima.size(); ++k) {
        SCOPED_TRACE("maximum " + std::to_string(k));
        EXPECT_NEAR(f.maxima[k].P, static_cast<double>(maxima[k].P), 1e-6 * maxima[k].P);
        EXPECT_NEAR(f.maxima[k].V, static_cast<double>(maxima[k].V), 1e-3 * maxima[k].V);
        EXPECT_NEAR(f.maxima[k].I, static_cast<double>(-maxima[k].I), 1e-3 * maxima[k].I);
        best = std::max(best, static_cast<double>(maxima[k].P));
    }
    EXPECT_NEAR(f.mpp.P, best, 1e-6 * best);
}

const Breakdown kSteep{0.002, -15, 3};
const Breakdown kPvlib = kLiteratureBreakdown;

INSTANTIATE_TEST_SUITE_P(
    Modules, AgainstReference,
    testing::Values(
        ReferenceCase{"OneLeafOnSixtyCells", example_cell(kSteep), 60, {20, 20, 20}, 1, 1,
                      {{0, 0, 3, 0.2}}},
        ReferenceCase{"ThreeShadesThreeGroups", example_cell(kSteep), 60, {20, 20, 20}, 1, 1,
                      {{0, 0, 3, 0.2}, {0, 0, 25, 0.5}, {0, 0, 47, 0.75}, {0, 0, 48, 0.9}}},
        ReferenceCase{"StringsInParallel", example_cell(kPvlib), 20, {10, 10}, 2, 3,
                      {{0, 0, 1, 0.3}, {1, 1, 15, 0.6}, {1, 0, 2, 0.1}}},
        ReferenceCase{"BreakdownWithoutBypass", example_cell(kPvlib), 20, {}, 1, 1,
                      {{0, 0, 7, 0.3}}},
        ReferenceCase{"DarkCellWithBypass", example_cell(kSteep), 36, {18, 18}, 1, 1,
                      {{0, 0, 0, 0.0}}},
        ReferenceCase{"DarkCellWithoutBypass", example_cell(kPvlib), 12, {}, 1, 1,
                      {{0, 0, 11, 0.0}}},
        ReferenceCase{"NoShuntNoBreakdown",
                      {exact::cell_from_inputs(100, 0.035, 0, INFINITY, 1e-12, 1.1, 300), {}},
                      24, {12, 12}, 1, 2, {{1, 0, 5, 0.4}}}),
    [](const testing::TestParamInfo<ReferenceCase>& info) { return info.param.name; });

struct UniformCase {
    std::string name;
    ModuleCell cell;
    int cells;
    std::vector<int> bypass;
    int modules, strings;
};

class UniformLight : public testing::TestWithParam<UniformCase> {};

// Evenly lit, an array without breakdown is its cell scaled: N cells in series times M strings,
// within 1e-9. (Breakdown changes the forward current too, by its factor times the shunt's.)
TEST_P(UniformLight, EqualsTheExactCellScaled) {
    const UniformCase& c = GetParam();
    const ArraySolver solver(uniform_layout(c.cell, c.cells, c.bypass, 0.5, c.modules, c.strings));
    const ArrayFigures f = solver.figures();
    const exact::Figures cell = exact::exact_figures(c.cell.cell, 1);
    const double N = c.cells * c.modules, M = c.strings;
    EXPECT_NEAR(f.Voc, N * *cell.Voc, 1e-9 * N * *cell.Voc);
    EXPECT_NEAR(f.Isc, M * *cell.Isc, 1e-9 * M * -*cell.Isc);
    ASSERT_EQ(f.maxima.size(), 1u);
    EXPECT_NEAR(f.mpp.P, N * M * *cell.Pmax, 1e-9 * N * M * *cell.Pmax);
    EXPECT_NEAR(f.mpp.V, N * *cell.Vmax, 1e-6 * N * *cell.Vmax);  // the maximum is flat
    for (double share : {0.0, 0.3, 0.9, 1.0}) {
        const double V = share * N * *cell.Voc;
        const double expected = M * exact::current_at(c.cell.cell, V / N);
        EXPECT_NEAR(solver.current_at(V), expected, 1e-9 * M * -*cell.Isc) << "V = " << V;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, UniformLight,
    testing::Values(
        UniformCase{"ExampleModule", example_cell({}), 60, {20, 20, 20}, 1, 1},
        UniformCase{"TenStrings", example_cell({}), 60, {20, 20, 20}, 3, 10},
        UniformCase{"NoBypass", example_cell({}), 72, {}, 2, 2},
        UniformCase{"SeriesResistanceZero",
                    {exact::cell_from_inputs(156, 0.04, 0, 200, 1e-11, 1.3, 310), {}}, 36,
                    {18, 18}, 1, 4},
        UniformCase{"NoShuntWithBreakdown",
                    {exact::cell_from_inputs(1, 0.0375, 0.1, INFINITY, 1e-12, 1, 300), kPvlib},
                    10, {}, 1, 1}),
    [](const testing::TestParamInfo<UniformCase>& info) { return info.param.name; });

// pvlib's breakdown test (tests/test_singlediode.py, test_pvsyst_breakdown): the First Solar
// FS-495 at 888 W/m² and 55 °C with breakdown (1e-4, −5.5 V, 3.28) and no recombination term
// gives Pmp 79.723 W, Isc 1.4071 A and Voc 79.646 V, within 1e-4 relative plus 1e-4. The
// quantities are calcparams_pvsyst's at that light and temperature, worked out by hand from the
// module's PVsyst parameters; the whole module is one cell with a = n·Ns·k·T/q.
TEST(PublishedNumbers, PvlibFirstSolarModuleWithBreakdown) {
    const ModuleCell module{{1.4083887315897465, 4.397428595971006e-08, 4.6, 5146.8655077214235,
                             4.611540215583871},
                            {1e-4, -5.5, 3.28}};
    const ArrayFigures f = ArraySolver(uniform_layout(module, 1, {}, 0.5, 1, 1)).figures();
    EXPECT_NEAR(f.mpp.P, 79.723, 1e-4 + 1e-4 * 79.723);
    EXPECT_NEAR(-f.Isc, 1.4071, 1e-4 + 1e-4 * 1.4071);
    EXPECT_NEAR(f.Voc, 79.646, 1e-4 + 1e-4 * 79.646);
}

// PVMismatch's bypass test (test_pvmodule.py, test_bypass_diode_configurations): with every one
// of three groups bridged at −0.2 V the module's lowest voltage is −0.6 V.
TEST(PublishedNumbers, PvmismatchBypassFloor) {
    Layout layout = uniform_layout(example_cell(kPvlib), 60, {20, 20, 20}, 0.2, 1, 1);
    const ArraySolver solver(layout);
    for (double I : {-20.0, -100.0, -1e4}) EXPECT_DOUBLE_EQ(solver.voltage_at(I), -0.6) << I;
    const OperatingState state = solver.state_at_current(-20);
    ASSERT_EQ(state.bypass.size(), 3u);
    for (const BypassState& b : state.bypass) EXPECT_TRUE(b.conducting);
}

// A cell carried ever further into reverse bias approaches the breakdown voltage and never
// passes it; the voltage found gives back the current.
TEST(CellAtCurrent, ApproachesTheBreakdownAsymptote) {
    const ModuleCell m = example_cell({0.002, -15, 3});
    for (double light : {0.0, 0.2, 1.0}) {
        const CellCurve cell(m, light);
        double last = 0;
        for (double i = 10; i < 1e15; i *= 10) {
            const CellAtCurrent c = cell.at_current(i, 0);
            ASSERT_TRUE(std::isfinite(c.v) && std::isfinite(c.dv_di)) << i;
            EXPECT_GE(c.vd, -15) << i;
            EXPECT_LE(c.vd, last) << i;
            last = c.vd;
            double slope = 0;
            const double back = cell.current(c.vd, slope);
            if (c.vd > -15 * (1 - 1e-12)) {
                EXPECT_NEAR(back, i, 1e-9 * i) << i;
            }
        }
    }
}

// Without breakdown, a shunt so weak that a current beyond the photocurrent drives the cell past
// the double range gives −inf, whatever the guess; a shunt a little stronger, a voltage that
// gives the current back.
TEST(CellAtCurrent, BeyondTheShuntsReach) {
    for (double Rsh : {1e308, 1e300}) {
        const ModuleCell m{helvarin::exact::cell_from_inputs(100, 1, 0, Rsh, 2e-12, 1, 300), {}};
        for (double light : {0.0, 0.5}) {
            const CellCurve cell(m, light);
            for (double guess : {0.0, -1.0, -1e300}) {
                const CellAtCurrent c = cell.at_current(150, guess);
                if (Rsh == 1e308) {
                    EXPECT_EQ(c.vd, -std::numeric_limits<double>::infinity())
                        << light << " " << guess;
                } else {
                    double slope = 0;
                    EXPECT_NEAR(cell.current(c.vd, slope), 150, 1e-9 * 150) << light << " " << guess;
                }
            }
        }
    }
}

// The junction table gives every cell's diode voltage and its slope as the cell's own solution
// does, from deep breakdown to far forward bias, and nothing outside its reach; a cell without a
// shunt has a closed form and no table.
TEST(JunctionTable, AgreesWithTheCell) {
    const exact::DiodeCell weak_shunt = exact::cell_from_inputs(243.36, 0.0375, 0.004, 5, 1e-9, 1.8, 330);
    const std::vector<ModuleCell> cells = {example_cell(kLiteratureBreakdown),
                                           example_cell({0.002, -15, 3}), example_cell({}),
                                           {weak_shunt, {0.1, -3, 2}}};
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const CellCurve cell(cells[n], 1.0);
        const double IL = cell.photocurrent(), least = -3 * IL, most = 2 * IL;
        const JunctionTable table(cells[n], least, most);
        ASSERT_FALSE(table.empty()) << n;
        std::size_t hint = 0;
        double vd = 0, slope = 0;
        EXPECT_FALSE(table.at(least - 1e-3 * IL, hint, vd, slope)) << n;
        EXPECT_FALSE(table.at(most + 1e-3 * IL, hint, vd, slope)) << n;
        for (int k = 1; k < 5000; ++k) {
            const double e = least + (most - least) * k / 5000;
            ASSERT_TRUE(table.at(e, hint, vd, slope)) << n << " " << e;
            const CellAtCurrent c = cell.at_current(IL - e, 0);
            // the cell sees e only to the last place of IL
            EXPECT_NEAR(vd, c.vd, 1e-12 * (std::fabs(c.vd) + cells[n].cell.a) + 4e-16 * IL * slope)
                << n << " " << e;
            const double dvd_di = c.dv_di + cell.series_resistance();
            EXPECT_NEAR(slope, -dvd_di, 1e-7 * std::fabs(dvd_di)) << n << " " << e;
        }
    }
    const ModuleCell unshunted{exact::cell_from_inputs(100, 1, 0, 1e308, 2e-12, 1, 300), {}};
    EXPECT_TRUE(JunctionTable(unshunted, -1, 1).empty());
}

}  // namespace
