/*
 * Looks up the analysis's chart and view wordings through translate, all under "analysis" with the
 * Japanese text as the second argument; nothing is cached here, so each call asks again.
 */
#include "study/analysis_words.h"

#include "text/translate.h"

using helvarin::text::translate;

namespace helvarin::study {

std::string_view analysis_title() { return translate("analysis", "解析 - Helvarin"); }
std::string_view current_axis_title() { return translate("analysis", "電流 I [mA]"); }
std::string_view power_axis_title() { return translate("analysis", "出力電力 P = −V·I [mW]"); }
std::string_view exact_curve_name() { return translate("analysis", "厳密解"); }
std::string_view grid_points_name() { return translate("analysis", "メイン画面の格子の点"); }
std::string_view lit_curve_name() { return translate("analysis", "|I| 光照射"); }
std::string_view dark_curve_name() { return translate("analysis", "|I| 暗状態"); }

// On a logarithmic axis this exponential is straight; at V = 0 it equals Jo·S, the intercept.
std::string_view diode_line_name() {
    return translate("analysis", "Jo·S·exp(qV/nkT)（傾き q/nkT、切片 Jo·S）");
}

std::string_view reference_curve_name() {
    return translate("analysis", "基準のセル（1000 W/m²、T）");
}

std::string_view semi_log_view_name() { return translate("analysis", "片対数"); }

}  // namespace helvarin::study
