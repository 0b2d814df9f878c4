#pragma once

#include <string>
#include <vector>

#include "exact/exact_solution.h"
#include "module/array_solver.h"
#include "module/module_layout.h"

namespace helvarin::module {

// The object helvarin-module --json prints, on one line: the figures, every maximum, the
// operating point, each cell and bypass diode there, the hottest cell, and the curve when it is
// given. Every front end that exports a module's results writes this.
std::string result_json(const Layout& layout, const ArrayFigures& figures,
                        const OperatingState& state, const std::vector<exact::CurvePoint>& curve);

}  // namespace helvarin::module
