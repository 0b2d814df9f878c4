#pragma once

#include <string>
#include <string_view>

namespace helvarin::module {

// What the module's picture of its cells and its chart of curves say, in the process's language,
// for the module window and the page alike.

// How the picture is painted on.
std::string_view painting_hint();
// The title of the colour scale under the cells.
std::string_view power_scale_title();  // "動作点でセルが消費する電力 [W]"
// The scale's two ends under it, `watts` written as the front end writes its figures.
std::string delivering_end(std::string_view watts);   // "−%1\n発電"
std::string dissipating_end(std::string_view watts);  // "%1\n消費"
// A bypass diode that conducts, `number` counted from 1.
std::string conducting_diode(std::string_view number);  // "D%1\n導通"

// The chart's series and axes.
std::string_view current_series_name();           // "電流"
std::string_view power_series_name();             // "電力"
std::string_view maxima_series_name();            // "電力の極大"
std::string_view generated_current_axis_title();  // "発電電流 −I [A]"
std::string_view module_power_axis_title();       // "電力 P [W]"

}  // namespace helvarin::module
