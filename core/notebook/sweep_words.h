#pragma once

#include <string>
#include <string_view>

#include "notebook/run_figures.h"

namespace helvarin::notebook {

// What a sweep's controls and chart say, in the process's language, for the desktop's sweep
// panel and the page alike.
std::string_view sweep_title();                // "スイープ", the panel's
std::string_view swept_light_name();           // "G（光）", in the choice of what to sweep
std::string_view swept_temperature_name();     // "TC（セル温度）"
std::string_view sweep_from_word();            // "から"
std::string_view sweep_to_word();              // "まで"
std::string_view sweep_points_caption();       // "点数"
std::string_view sweep_logarithmic_caption();  // "対数"
std::string_view add_sweep_caption();          // "スイープを追加"
std::string_view sweep_figure_caption();       // "グラフ:"
std::string_view sweep_grid_name();       // the grid's figures, as the figures table heads them
std::string_view fitted_line_name();      // "合わせた直線"
std::string_view no_sweep_chart_title();  // what the chart says before a sweep is chosen
// The swept quantity as the chart's axis names it: "Rs", "G [W/m²]".
std::string swept_axis_name(int parameter);
// "G [W/m²] と Voc [V]（10 点）"
std::string sweep_chart_title(std::string_view axis, std::string_view figure, std::size_t runs);
// What the fitted line says: the slope of Voc in mV/K, Voc's rise per decade of light beside
// n·kT/q·ln 10, or Isc in proportion to the light and how far the points stray from it.
std::string lesson_sentence(const ConditionLesson& lesson);

}  // namespace helvarin::notebook
