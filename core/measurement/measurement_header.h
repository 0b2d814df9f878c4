#pragma once

#include <optional>
#include <string_view>

namespace helvarin::measurement {

// What one header line declares about the cell, if anything: its area in cm², its temperature
// in K or the light (irradiance) it was measured under in W/m².
struct Declaration {
    enum Kind { Area, Temperature, Light } kind;
    double value;
};
std::optional<Declaration> read_declaration(std::string_view line, char decimal_mark);

}  // namespace helvarin::measurement
