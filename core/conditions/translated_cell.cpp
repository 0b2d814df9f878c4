/*
 * Reads a cell's seven texts as numbers, checks them against the requested light and temperature,
 * translates them and writes back only the texts whose number changed. An unreadable text or a
 * problem returns early with the texts as typed, so translate runs only after the check has
 * passed. A light is formatted separately.
 */
#include "conditions/translated_cell.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "classic/number_text.h"
#include "common/std_compat.h"

using helvarin::classic::exact_parameter_text;
using helvarin::classic::parameter_value;
using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::InputValues;
using helvarin::quantities::kInputs;
using helvarin::quantities::kReferenceLight;
using helvarin::quantities::ParameterTexts;

namespace helvarin::conditions {

TranslatedCell translated_cell(const ParameterTexts& texts, const RunConditions& at) {
    TranslatedCell cell{texts, at, std::nullopt};
    const auto own_temperature = parameter_value(texts[index(Input::T)]);
    if (at.at.temperature == 0) {
        // An unreadable T leaves NaN here; the loop below returns on that same text before the NaN
        // reaches the check.
        cell.conditions.at.temperature =
            own_temperature.value_or(std::numeric_limits<double>::quiet_NaN());
    }
    InputValues values;
    for (int k = 0; k < kInputs; ++k) {
        const auto value = parameter_value(texts[k]);
        if (!value) return cell;
        values[k] = *value;
    }
    // A cell at its own conditions is itself, whatever its T.
    const conditions::Conditions& seen_at = cell.conditions.at;
    if (seen_at.light == kReferenceLight && seen_at.temperature == values[index(Input::T)]) {
        return cell;
    }
    cell.problem = conditions::translated_problem(values, seen_at, cell.conditions.values);
    if (cell.problem) return cell;
    const InputValues translated = conditions::translate(values, seen_at, cell.conditions.values);
    for (int k = 0; k < kInputs; ++k) {
        // Comparing bits tells 0 from −0, and an input handed through unchanged keeps its typed
        // spelling.
        if (std::bit_cast<std::uint64_t>(translated[k]) !=
            std::bit_cast<std::uint64_t>(values[k])) {
            cell.texts[k] = exact_parameter_text(translated[k]);
        }
    }
    return cell;
}

std::string light_text(double light) {
    // 31.6 has floor(log10) = 1 and gets 2 − 1 = 1 decimal; 1000 gives −1, held at 0, and 0.001
    // gives 5, held at 3. The light must be positive and finite for the cast to int.
    const int decimals = std::clamp(2 - static_cast<int>(std::floor(std::log10(light))), 0, 3);
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, light);
    std::string shown = text;
    if (const auto dot = shown.find('.'); dot != std::string::npos)
        shown.replace(dot, 1, classic::decimal_separator());
    return shown;
}

}  // namespace helvarin::conditions
