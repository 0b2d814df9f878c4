// The module solver never fails: random layouts and shadings.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "module/array_solver.h"
#include "module/module_layout.h"

namespace {

using namespace helvarin::module;

// Random layouts and shadings, with breakdown near its asymptote, dark cells, Rs = 0 and no
// shunt: every figure finite, the curve monotone, Voc a zero of the current, and the cells'
// voltages adding up to the array's at the operating point.
TEST(Property, RandomLayoutsGiveFiniteMonotoneCurves) {
    std::mt19937_64 random(20261216);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<>(a, b)(random); };
    auto whole = [&](int a, int b) { return std::uniform_int_distribution<>(a, b)(random); };
    for (int trial = 0; trial < 3000; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const double Rs = whole(0, 3) == 0 ? 0 : std::pow(10, uniform(-4, -1));
        const double Rsh = whole(0, 4) == 0 ? INFINITY : std::pow(10, uniform(-1, 5));
        ModuleCell m{{uniform(0, 12), std::pow(10, uniform(-16, -6)), Rs, Rsh, uniform(0.02, 0.06)},
                     {}};
        if (whole(0, 2) > 0) {
            m.breakdown = {std::pow(10, uniform(-5, 0)), -uniform(0.5, 30), uniform(0.2, 6)};
        }
        const int cells = whole(1, 72);
        std::vector<int> bypass;
        if (whole(0, 2) > 0) {
            for (int left = cells; left > 0;) {
                bypass.push_back(std::min(left, whole(1, 24)));
                left -= bypass.back();
            }
        }
        Layout layout = uniform_layout(m, cells, bypass, uniform(0.05, 1), whole(1, 2), whole(1, 3));
        for (double& light : layout.light) {
            const int kind = whole(0, 9);
            light = kind == 0 ? 0 : kind == 1 ? uniform(0, 1e-6) : kind < 4 ? uniform(0, 1) : 1;
        }
        ASSERT_FALSE(layout_problem(layout));
        const ArraySolver solver(layout);
        const ArrayFigures f = solver.figures();
        // Currents are exact up to the roots' tolerance relative to the cells' full photocurrent:
        // a string held by a nearly dark cell without a shunt is flat to 1e-20 A.
        const double rounding = 1e-14 * layout.strings * (m.cell.IL + m.cell.I0);
        ASSERT_TRUE(std::isfinite(f.Voc) && std::isfinite(f.Isc));
        ASSERT_GE(f.Voc, 0);
        ASSERT_LE(f.Isc, 0);
        ASSERT_TRUE(std::isfinite(f.mpp.P) && f.mpp.P >= 0);
        EXPECT_NEAR(solver.current_at(f.Voc), 0, 1e3 * rounding);
        for (std::size_t k = 0; k < f.maxima.size(); ++k) {
            EXPECT_TRUE(f.maxima[k].V > 0 && f.maxima[k].V < f.Voc);
            EXPECT_LE(f.maxima[k].P, f.mpp.P);
            if (k > 0) {
                EXPECT_GT(f.maxima[k].V, f.maxima[k - 1].V);
            }
        }
        const auto curve = solver.curve(40, f.Voc);
        for (std::size_t k = 0; k < curve.size(); ++k) {
            ASSERT_TRUE(std::isfinite(curve[k].I));
            if (k > 0) {
                ASSERT_GE(curve[k].I, curve[k - 1].I - rounding) << k;
            }
        }
        const OperatingState at_short = solver.state_at_voltage(0);
        double string_sum = 0;
        for (int mo = 0; mo < layout.modules; ++mo) {
            for (int c = 0; c < layout.cells; ++c) {
                const CellState& cell = at_short.cells[layout.index(0, mo, c)];
                ASSERT_TRUE(std::isfinite(cell.V) && std::isfinite(cell.P))
                    << "cell " << c << " of module " << mo << ": " << cell.V << " V, " << cell.I
                    << " A";
                if (m.breakdown.factor > 0 && std::isfinite(Rsh)) {
                    EXPECT_GE(cell.V + Rs * -cell.I, m.breakdown.voltage);
                }
                string_sum += cell.V;
            }
        }
        if (bypass.empty()) {
            EXPECT_NEAR(string_sum, 0, 1e-9 * (1 + cells * layout.modules));
        }
    }
}

}  // namespace
