#pragma once

#include <string>
#include <string_view>

namespace helvarin::fit {

// What the measurement panel says of a fit, in the process's language, for the desktop's
// analysis window and the page alike.
std::string_view open_measurement_caption();  // "測定データを開く"
std::string_view fit_caption();               // "フィット"
std::string_view series_cells_caption();      // "直列セル数(&N)"
std::string_view use_values_caption();        // "この値を使う"
std::string_view no_measurement_yet();        // "測定データはまだありません。…"
std::string_view cannot_fit();                // "フィットできません"
std::string_view fitted_value_header();       // "フィット値"
std::string_view standard_error_header();     // "標準誤差"
std::string_view residual_axis_title();       // "残差 [%]"

// "残差の RMS: |Isc| の 0.12 %", the RMS already written as a percentage.
std::string residual_rms(std::string_view percent);

}  // namespace helvarin::fit
