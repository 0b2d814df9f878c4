#pragma once

#include <optional>
#include <string_view>

#include "module/module_layout.h"

namespace helvarin::module {

// A layout read from JSON: the cell's seven inputs as the main window takes them, breakdown,
// cells per module, bypass groups and their drop, modules per string, strings, and shaded cells:
//   {"cell": {"S", "Jph", "Rs", "Rsh", "Jo", "n", "T"},
//    "breakdown": {"voltage", "factor", "exponent"}, "cells": 60, "bypass": [20, 20, 20],
//    "bypass_drop": 0.5, "modules": 1, "strings": 1,
//    "shade": [{"string": 0, "module": 0, "cell": 3, "light": 0.2}]}
// and, optionally, the light [W/m², default 1000], the cell temperature [K, default the cell's
// T] and the material (a name, or {"band_gap", "band_gap_slope", "jsc_coefficient"}; default
// silicon) that translate the cell first.
// Either the layout, ready for ArraySolver, or the first problem, naming its field.
struct LayoutReading {
    std::optional<Layout> layout;
    Problem problem;
};
// A text above kMaxLayoutBytes is refused at once, before anything of it is parsed; a reader of
// a file or a stream asks size_problem() before reading more than that.
LayoutReading read_layout(std::string_view text);
std::optional<Problem> size_problem(std::size_t bytes);

}  // namespace helvarin::module
