#pragma once

#include <string>
#include <string_view>

namespace helvarin::conditions {

// What the windows and the page say of the light and temperature a cell is seen at, in the
// process's language.
std::string_view light_and_temperature_title();  // "光と温度"
std::string_view light_caption();                // "光の強さ G"
std::string_view cell_temperature_caption();     // "セル温度 TC"
std::string_view follows_cell_temperature();     // "T と同じ"
std::string_view material_caption();             // "材料"
std::string_view back_to_reference();            // "1000 W/m²、T に戻す"
// The title of the voltage axis every chart of a cell's curve has.
std::string_view voltage_axis_title();
// Why no cell can be drawn at the conditions: the input `field` of the translated cell and why.
std::string cell_at_conditions_problem(std::string_view field, std::string_view reason);

}  // namespace helvarin::conditions
