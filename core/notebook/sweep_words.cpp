/*
 * Gives the texts of a sweep's controls and chart in the program's language. The captions are
 * plain lookups in the context "sweep", while the titles and lesson sentences fill the places of a
 * translated pattern. Numbers are turned into text before they go in, so the digits shown are
 * settled here and not by the translation.
 */
#include "notebook/sweep_words.h"

#include <cstdio>

#include "notebook/sweep.h"
#include "study/figure_comparison.h"
#include "text/translate.h"

using helvarin::quantities::kConditionQuantities;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;
using helvarin::text::translate;

namespace helvarin::notebook {
namespace {

// `format` must take exactly one double. A text longer than 47 characters is cut off there.
std::string fixed(double value, const char* format) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string_view sweep_title() { return translate("sweep", "スイープ"); }
std::string_view swept_light_name() { return translate("sweep", "G（光）"); }
std::string_view swept_temperature_name() { return translate("sweep", "TC（セル温度）"); }
std::string_view sweep_from_word() { return translate("sweep", "から"); }
std::string_view sweep_to_word() { return translate("sweep", "まで"); }
std::string_view sweep_points_caption() { return translate("sweep", "点数"); }
std::string_view sweep_logarithmic_caption() { return translate("sweep", "対数"); }
std::string_view add_sweep_caption() { return translate("sweep", "スイープを追加"); }
std::string_view sweep_figure_caption() { return translate("sweep", "グラフ:"); }
// Taken by position, the fourth header, so reordering figure_headers changes this caption.
std::string_view sweep_grid_name() { return study::figure_headers()[3]; }
std::string_view fitted_line_name() { return translate("sweep", "合わせた直線"); }

std::string_view no_sweep_chart_title() {
    return translate("sweep", "スイープの組を選ぶと、特性値をその変数に対して描きます");
}

std::string swept_axis_name(int parameter) {
    // An input goes by its bare name, a condition with its unit: 2 gives "Rs", and 7 becomes entry
    // 0 of the conditions, "G [W/m²]". The index is not checked.
    if (parameter < kInputs) return kInputQuantities[parameter].name;
    const auto& condition = kConditionQuantities[parameter - kInputs];
    return std::string(condition.name) + " [" + condition.unit + "]";
}

std::string sweep_chart_title(std::string_view axis, std::string_view figure, std::size_t runs) {
    return text::arg(translate("sweep", "%1 と %2（%3 点）"), {axis, figure, std::to_string(runs)});
}

std::string lesson_sentence(const ConditionLesson& lesson) {
    // Each kind reads only the fields its sentence needs: `expected` counts only for the rise per
    // decade, `straying` only for the proportion.
    switch (lesson.kind) {
        case ConditionLesson::Kind::VocPerKelvin:
            // The slope is printed unscaled, so it must already be in mV/K.
            return text::arg(
                translate("sweep", "Voc の温度係数（厳密解に合わせた直線の傾き）: %1 mV/K"),
                {fixed(lesson.slope, "%.3f")});
        case ConditionLesson::Kind::VocPerDecade:
            return text::arg(translate("sweep",
                                       "光が 10 倍になるごとの Voc の増加: %1 mV/桁"
                                       "（n·kT/q·ln 10 = %2 mV/桁）"),
                             {fixed(lesson.slope, "%.2f"), fixed(lesson.expected, "%.2f")});
        case ConditionLesson::Kind::IscProportional:
            // The slope gets four significant digits rather than fixed decimals, so that a small
            // one does not shrink to zeros. `straying` is a fraction: 0.0123 reads as 1.23 %.
            return text::arg(translate("sweep",
                                       "Isc は光に比例: Isc / G = %1 mA/(W/m²)、"
                                       "比例の直線からのずれは最大 %2 %"),
                             {fixed(lesson.slope, "%.4g"), fixed(lesson.straying * 100, "%.2f")});
    }
    // Reached only by a kind outside the three above, which gives an empty sentence.
    return {};
}

}  // namespace helvarin::notebook
