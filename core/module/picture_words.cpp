/*
 * Looks up the words of the cell picture and the curve chart by their Japanese text, and fills
 * figures into the labels that take one.
 */
#include "module/picture_words.h"

#include "text/translate.h"

using helvarin::text::translate;

namespace helvarin::module {

std::string_view painting_hint() {
    return translate("module",
                     "クリックかドラッグで影を塗る（光はブラシの値）。右クリックか 100 % "
                     "のブラシで消す。Ctrl+Z で 1 筆戻す。");
}

std::string_view power_scale_title() {
    return translate("module", "動作点でセルが消費する電力 [W]");
}

// The minus sign belongs to the phrase, so `watts` is passed without one: "5" gives −5 above the
// word for generating.
std::string delivering_end(std::string_view watts) {
    return text::arg(translate("module", "−%1\n発電"), {watts});
}

std::string dissipating_end(std::string_view watts) {
    return text::arg(translate("module", "%1\n消費"), {watts});
}

std::string conducting_diode(std::string_view number) {
    return text::arg(translate("module", "D%1\n導通"), {number});
}

std::string_view current_series_name() { return translate("module", "電流"); }
std::string_view power_series_name() { return translate("module", "電力"); }
std::string_view maxima_series_name() { return translate("module", "電力の極大"); }
std::string_view generated_current_axis_title() { return translate("module", "発電電流 −I [A]"); }
std::string_view module_power_axis_title() { return translate("module", "電力 P [W]"); }

}  // namespace helvarin::module
