#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "module/module_cell.h"

namespace helvarin::module {

// Cells in series make a module, split into groups each bridged by a bypass diode; modules in
// series make a string; strings in parallel share one voltage. Every cell has its own share of
// the light.
struct Layout {
    ModuleCell cell;
    int cells = 0;             // per module
    std::vector<int> bypass;   // cells per bypass group, in order; empty: no bypass diodes
    double bypass_drop = 0.5;  // V: a bypassed group's voltage never falls below −bypass_drop
    int modules = 1;           // per string
    int strings = 1;
    std::vector<double> light; // strings·modules·cells shares in [0, 1], string by string

    std::size_t index(int string, int module, int cell) const {
        return (static_cast<std::size_t>(string) * modules + module) * cells + cell;
    }
};

// The layout with every cell in full light.
Layout uniform_layout(const ModuleCell& cell, int cells, std::vector<int> bypass,
                      double bypass_drop, int modules, int strings);

// Cells split into `groups` bypass groups as evenly as the count allows, the larger groups
// first; no groups for 0.
std::vector<int> even_bypass_groups(int cells, int groups);
// Whether the layout's groups are split so; a module without bypass diodes is.
bool has_even_bypass(const Layout& layout);
// A new shape keeps the light of every cell that is still there: each cell of `to` that has a
// place of `from` takes its light.
void keep_light(const Layout& from, Layout& to);

// Limits that keep a layout's solution to a fraction of a second and its memory small.
constexpr int kMaxCells = 1000;
constexpr int kMaxModules = 1000;
constexpr int kMaxStrings = 1000;
constexpr long kMaxCellsInArray = 100000;
// A layout's JSON text is refused beyond this many bytes before it is parsed; one that names
// every cell of the largest array takes about 4 MB.
constexpr std::size_t kMaxLayoutBytes = 10000000;
// The array's largest power, W: its voltages and currents, and their products, stay far inside
// the double range.
constexpr double kMaxArrayPower = 1e300;

// The first reason why the layout cannot be solved, naming its field; nothing for a good one.
std::optional<Problem> layout_problem(const Layout& layout);

}  // namespace helvarin::module
