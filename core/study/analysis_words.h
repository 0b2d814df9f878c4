#pragma once

#include <string_view>

namespace helvarin::study {

// What the analysis says of its chart and views, in the process's language, for the desktop's
// analysis window and the page alike.
std::string_view analysis_title();      // "解析 - Helvarin"
std::string_view current_axis_title();  // "電流 I [mA]"
std::string_view power_axis_title();    // "出力電力 P = −V·I [mW]"
std::string_view exact_curve_name();    // "厳密解"
std::string_view grid_points_name();    // "メイン画面の格子の点"
std::string_view lit_curve_name();      // "|I| 光照射"
std::string_view dark_curve_name();     // "|I| 暗状態"
std::string_view diode_line_name();     // "Jo·S·exp(qV/nkT)（…）"
std::string_view reference_curve_name();  // "基準のセル（1000 W/m²、T）"
std::string_view semi_log_view_name();  // "片対数"

}  // namespace helvarin::study
