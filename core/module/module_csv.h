#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exact/exact_solution.h"
#include "module/array_solver.h"
#include "module/module_layout.h"

namespace helvarin::module {

// How every current of the module is signed, in the program's language: negative while the
// cells deliver (the program's own convention), powers positive while delivered.
std::string_view current_convention();
// The names of the array's two points and the line said when no cell is heated, worded alike by
// every front end.
std::string_view maximum_power_point_name();
std::string_view operating_point_name();
std::string_view no_heated_cell();

// The curve, every maximum, the global one, the operating point and every cell at it as one
// table under one header line: what each row is, the cell's place counted from 1 and its light
// (empty on the curve's rows), V [V], I [A] and P [W] delivered; numbers read back to the same
// doubles. UTF-8 with a byte order mark, so that spreadsheets read the Japanese words.
std::string module_csv(const Layout& layout, const std::vector<exact::CurvePoint>& curve,
                       const ArrayFigures& figures, const OperatingState& state);

}  // namespace helvarin::module
