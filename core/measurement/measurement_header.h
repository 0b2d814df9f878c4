#pragma once

#include <optional>
#include <string_view>

#include "measurement/stated_values.h"

namespace helvarin::measurement {

// What one header line declares about the cell, if anything: its area in cm², its temperature
// in K or the light (irradiance) it was measured under in W/m², as the line gives it: whether the
// value can be right is for the reader to check.
struct Declaration {
    Stated what;  // Area, Temperature or Light
    double value;
};
std::optional<Declaration> read_declaration(std::string_view line, char decimal_mark);

}  // namespace helvarin::measurement
