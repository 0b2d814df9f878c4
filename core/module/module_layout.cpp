/*
 * Makes layouts, splits cells into bypass groups, carries shade over to a new shape and checks a
 * layout before it is solved. All of it rests on the light vector having one share per cell in the
 * order of Layout::index(). uniform_layout() sizes that vector from the counts, so a change of
 * shape means a new layout, with keep_light() to bring the old shares across. layout_problem()
 * tests the size again, along with the limits.
 */
#include "module/module_layout.h"
#include "text/translate.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace helvarin::module {

Layout uniform_layout(const ModuleCell& cell, int cells, std::vector<int> bypass,
                      double bypass_drop, int modules, int strings) {
    Layout layout{cell, cells, std::move(bypass), bypass_drop, modules, strings, {}};
    // The cast comes first so that the whole product is taken in size_t, not int.
    layout.light.assign(static_cast<std::size_t>(strings) * modules * cells, 1.0);
    return layout;
}

// The remainder goes one cell each to the first groups: 62 cells in 3 groups give 21, 21, 20. With
// 0 groups the loop never runs, so nothing is divided by zero. More groups than cells leave empty
// ones, which layout_problem() refuses.
std::vector<int> even_bypass_groups(int cells, int groups) {
    std::vector<int> sizes;
    for (int g = 0; g < groups; ++g) sizes.push_back(cells / groups + (g < cells % groups ? 1 : 0));
    return sizes;
}

// The order counts too: 21, 21, 20 is even, 20, 21, 21 is not.
bool has_even_bypass(const Layout& layout) {
    return layout.bypass.empty() ||
           layout.bypass ==
               even_bypass_groups(layout.cells, static_cast<int>(layout.bypass.size()));
}

// Each side uses its own index(), because the same place moves with the shape: the second module's
// first cell is at 60 with 60 cells per module and at 72 with 72. Cells that are new in `to` keep
// the share they had.
void keep_light(const Layout& from, Layout& to) {
    for (int s = 0; s < std::min(to.strings, from.strings); ++s) {
        for (int m = 0; m < std::min(to.modules, from.modules); ++m) {
            for (int c = 0; c < std::min(to.cells, from.cells); ++c) {
                to.light[to.index(s, m, c)] = from.light[from.index(s, m, c)];
            }
        }
    }
}

std::optional<Problem> layout_problem(const Layout& layout) {
    if (auto problem = cell_problem(layout.cell)) return problem;
    if (layout.cells < 1 || layout.cells > kMaxCells) {
        return Problem{
            "cells",
            text::arg(text::translate("module", "モジュールのセル数は 1 から %1 までの整数です。"),
                      {std::to_string(kMaxCells)})};
    }
    if (layout.modules < 1 || layout.modules > kMaxModules) {
        return Problem{
            "modules",
            text::arg(
                text::translate("module", "ストリングのモジュール数は 1 から %1 までの整数です。"),
                {std::to_string(kMaxModules)})};
    }
    if (layout.strings < 1 || layout.strings > kMaxStrings) {
        return Problem{
            "strings",
            text::arg(text::translate("module", "ストリング数は 1 から %1 までの整数です。"),
                      {std::to_string(kMaxStrings)})};
    }
    // Each count has passed its own limit by now, so the product is at most 1e9 and fits even a
    // 32-bit long. The limits together still allow too much: 1000 cells in 1000 modules are
    // refused here.
    if (static_cast<long>(layout.cells) * layout.modules * layout.strings > kMaxCellsInArray) {
        return Problem{
            "strings",
            text::arg(text::translate("module", "アレイのセルが多すぎます（%1 個まで）。"),
                      {std::to_string(kMaxCellsInArray)})};
    }
    // every cell at its open-circuit voltage in full light, every string carrying the full
    // photocurrent: above any power the array can deliver
    const exact::DiodeCell& c = layout.cell.cell;
    // Infinity only until the first bound: cell_problem() has refused a cell with neither diode
    // nor shunt, so at least one of the next two lines replaces it.
    double voc = HUGE_VAL;
    if (c.I0 > 0) voc = c.a * std::log1p(c.IL / c.I0);
    if (!std::isinf(c.Rsh)) voc = std::min(voc, c.IL * c.Rsh);
    const double power = voc * layout.cells * layout.modules * (c.IL + c.I0) * layout.strings;
    // Negated so that a NaN is refused as well.
    if (!(power < kMaxArrayPower)) {
        return Problem{
            "cell",
            std::string(text::translate(
                "module", "セルの開放電圧と光電流からアレイの電力が 1e300 W を超えます。"))};
    }
    for (std::size_t g = 0; g < layout.bypass.size(); ++g) {
        if (layout.bypass[g] < 1) {
            return Problem{
                "bypass[" + std::to_string(g) + "]",
                std::string(text::translate(
                    "module", "バイパスダイオードのグループには 1 個以上のセルが要ります。"))};
        }
    }
    // The groups are known to be positive here, so a sum cannot come out right by a negative one,
    // as 70 and −10 would for 60 cells.
    if (!layout.bypass.empty() &&
        std::accumulate(layout.bypass.begin(), layout.bypass.end(), 0L) != layout.cells) {
        return Problem{
            "bypass",
            std::string(text::translate(
                "module", "バイパスダイオードのグループのセル数の和がセル数と違います。"))};
    }
    // a drop is refused even without diodes, so that adding them later never meets a bad one
    if (!(std::isfinite(layout.bypass_drop) && layout.bypass_drop > 0)) {
        return Problem{"bypass_drop",
                       std::string(text::translate(
                           "module", "バイパスダイオードの電圧降下は正の有限の数です。"))};
    }
    if (layout.light.size() !=
        static_cast<std::size_t>(layout.strings) * layout.modules * layout.cells) {
        return Problem{"shade", std::string(text::translate(
                                    "module", "セルごとの光の数がアレイのセル数と違います。"))};
    }
    // The negated test also refuses a NaN share, which would pass a plain check for < 0 or > 1.
    for (double share : layout.light) {
        if (!(share >= 0 && share <= 1)) {
            return Problem{
                "shade", std::string(text::translate("module", "光の割合は 0 から 1 までです。"))};
        }
    }
    return std::nullopt;
}

}  // namespace helvarin::module
