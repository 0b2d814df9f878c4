/*
 * Looks each wording up in the "conditions" context on every call. The fixed captions come back as
 * views, while the problem message is built as a new string.
 */
#include "conditions/condition_words.h"

#include "text/translate.h"

using helvarin::text::translate;

namespace helvarin::conditions {

std::string_view light_and_temperature_title() { return translate("conditions", "光と温度"); }
std::string_view light_caption() { return translate("conditions", "光の強さ G"); }
std::string_view cell_temperature_caption() { return translate("conditions", "セル温度 TC"); }
std::string_view follows_cell_temperature() { return translate("conditions", "T と同じ"); }
std::string_view material_caption() { return translate("conditions", "材料"); }
std::string_view back_to_reference() { return translate("conditions", "1000 W/m²、T に戻す"); }
std::string_view voltage_axis_title() { return translate("conditions", "電圧 V [V]"); }

// The field fills %1 and the reason %2, so neither text is itself translated here.
std::string cell_at_conditions_problem(std::string_view field, std::string_view reason) {
    return text::arg(translate("conditions", "この光と温度のセル: %1: %2"), {field, reason});
}

}  // namespace helvarin::conditions
