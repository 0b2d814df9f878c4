#pragma once

#include <array>
#include <string>

#include "module/layout_json.h"
#include "module/module_layout.h"

namespace helvarin::module {

// The layout as read_layout() reads it back: the cell's seven inputs (S, Jph, Rs, Rsh, Jo, n,
// T, the main window's units), the light, temperature and material they are seen at (each only
// where it is not the reference: 1000 W/m², the cell's T, silicon), the breakdown, the groups
// and one shade entry for every cell that is not in full light. Numbers are written so that they
// read back to the same doubles. The layout's own cell is not written: the inputs at the
// conditions are what it is read back as. An indent above 0 lays the JSON out for a reader, one
// member a line; -1 writes it on one line.
std::string write_layout(const std::array<double, 7>& inputs, const Layout& layout,
                         const LayoutConditions& at = {}, int indent = -1);

}  // namespace helvarin::module
