/*
 * Settles the light, temperature and material one run uses, checks in advance that a cell can be
 * translated to them, and writes them as JSON. A temperature of 0 stays in the conditions until a
 * cell's T is known. translation_problem() replaces it in a copy of its own, so JSON made from the
 * same conditions still shows 0.
 */
#include "cell_conditions.h"

#include <cmath>

#include "classic/number_text.h"
#include "common/exceptions.h"

namespace helvarin_scan {

namespace conditions = helvarin::conditions;

helvarin::RunConditions ConditionOptions::run_conditions(std::optional<double> light_here,
                                                         std::optional<double> temperature_here) const {
    helvarin::RunConditions out;
    // The argument wins over the option and the option over the default: 500 here with an option
    // of 800 gives 500.
    out.at.light = light_here.value_or(light.value_or(helvarin::kReferenceLight));
    out.at.temperature = temperature_here.value_or(temperature.value_or(0));
    out.material = material;
    out.values = values;
    return out;
}

std::optional<std::string> translation_problem(const helvarin::ParameterTexts& texts,
                                               const helvarin::RunConditions& at) {
    helvarin::InputValues cell;
    try {
        for (int k = 0; k < helvarin::kInputs; ++k) cell[k] = helvarin::read_parameter(texts[k]);
    } catch (const helvarin::Exception&) {
        return std::nullopt;
    }
    const double T = cell[helvarin::index(helvarin::Input::T)];
    // Written as a negation so that a NaN is refused too; T <= 0 would let it pass.
    if (!(T > 0)) return "the cell's T must be positive to translate it";
    conditions::Conditions seen_at = at.at;
    // Has to happen before the check and the translation, which would otherwise be given 0 as the
    // temperature.
    if (seen_at.temperature == 0) seen_at.temperature = T;
    if (const auto problem = conditions::conditions_problem(seen_at, at.values)) return problem;
    const helvarin::InputValues translated = conditions::translate(cell, seen_at, at.values);
    for (int k = 0; k < helvarin::kInputs; ++k) {
        // Values that could be read may still overflow when translated; the first one in input
        // order is named.
        if (!std::isfinite(translated[k])) {
            return std::string("the translated ") + helvarin::kInputQuantities[k].name +
                   " lies beyond the range of numbers";
        }
    }
    return std::nullopt;
}

nlohmann::ordered_json conditions_json(const helvarin::RunConditions& c) {
    return {{"light", c.at.light},
            {"temperature", c.at.temperature},
            {"material", c.material},
            {"band_gap", c.values.band_gap},
            {"band_gap_slope", c.values.band_gap_slope},
            {"jsc_coefficient", c.values.jsc_coefficient}};
}

}  // namespace helvarin_scan
