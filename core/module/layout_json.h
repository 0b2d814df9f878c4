#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conditions/conditions.h"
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
// The light, cell temperature and material a layout's cell is seen at; a temperature of 0 is
// the cell's own T. The material is one of kMaterials by name, or kCustomMaterial with its
// numbers.
struct LayoutConditions {
    conditions::Conditions at;
    std::string material = conditions::kMaterials[0].name;
    conditions::MaterialValues values = conditions::kMaterials[0].values;
};
bool operator==(const LayoutConditions& a, const LayoutConditions& b);

// Either the layout, ready for ArraySolver, or the first problem, naming its field. With the
// layout, the cell's seven inputs as the text gives them and the conditions they are seen at.
struct LayoutReading {
    std::optional<Layout> layout;
    Problem problem;
    quantities::InputValues inputs{};
    LayoutConditions conditions;
};
// A text above kMaxLayoutBytes is refused at once, before anything of it is parsed; a reader of
// a file or a stream asks size_problem() before reading more than that.
LayoutReading read_layout(std::string_view text);
std::optional<Problem> size_problem(std::size_t bytes);

// The seven inputs seen at the conditions, as a layout's reading translates its cell: either
// the translated inputs or the first problem, its field named as in a layout ("temperature",
// "material", "cell.Jo").
struct InputsAtConditions {
    quantities::InputValues values{};
    std::optional<Problem> problem;
};
InputsAtConditions inputs_at(const quantities::InputValues& inputs, const LayoutConditions& at);

}  // namespace helvarin::module
