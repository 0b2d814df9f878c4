#include "cell_conditions.h"

#include <cmath>

#include "classic/number_text.h"
#include "common/exceptions.h"
#include "notebook/sweep.h"

namespace helvarin_scan {

namespace conditions = helvarin::conditions;

std::variant<TranslatedTexts, std::string> translated_texts(const helvarin::ParameterTexts& texts,
                                                            const ConditionOptions& options,
                                                            std::optional<double> light,
                                                            std::optional<double> temperature) {
    if (!light) light = options.light;
    if (!temperature) temperature = options.temperature;
    helvarin::InputValues cell;
    try {
        for (int k = 0; k < helvarin::kInputs; ++k) cell[k] = helvarin::read_parameter(texts[k]);
    } catch (const helvarin::Exception&) {
        return TranslatedTexts{
            texts, {light.value_or(helvarin::kReferenceLight), temperature.value_or(0)}};
    }
    const double T = cell[helvarin::index(helvarin::Input::T)];
    if (!(T > 0)) return std::string("the cell's T must be positive to translate it");
    const conditions::Conditions at{light.value_or(helvarin::kReferenceLight),
                                    temperature.value_or(T)};
    if (const auto problem = conditions::conditions_problem(at, options.values)) return *problem;
    const helvarin::InputValues translated = conditions::translate(cell, at, options.values);
    TranslatedTexts out{{}, at};
    for (int k = 0; k < helvarin::kInputs; ++k) {
        if (!std::isfinite(translated[k])) {
            return std::string("the translated ") + helvarin::kInputQuantities[k].name +
                   " lies beyond the range of numbers";
        }
        out.texts[k] = helvarin::exact_parameter_text(translated[k]);
    }
    return out;
}

nlohmann::ordered_json conditions_json(const conditions::Conditions& at,
                                       const ConditionOptions& options) {
    return {{"light", at.light},
            {"temperature", at.temperature},
            {"material", options.material},
            {"band_gap", options.values.band_gap},
            {"band_gap_slope", options.values.band_gap_slope},
            {"jsc_coefficient", options.values.jsc_coefficient}};
}

}  // namespace helvarin_scan
