#pragma once

#include <array>
#include <string>

#include "module/module_layout.h"

namespace helvarin::module {

// The layout as read_layout() reads it back: the cell's seven inputs (S, Jph, Rs, Rsh, Jo, n,
// T, the main window's units), the breakdown, the groups and one shade entry for every cell
// that is not in full light. Numbers are written so that they read back to the same doubles.
std::string write_layout(const std::array<double, 7>& inputs, const Layout& layout);

}  // namespace helvarin::module
