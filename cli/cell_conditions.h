#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "conditions/conditions.h"
#include "quantities/quantities.h"

namespace helvarin_scan {

// What the command line asks of light, temperature and material. Unset conditions take the
// reference light and the cell's own T.
struct ConditionOptions {
    std::optional<double> light;
    std::optional<double> temperature;
    std::string material = helvarin::conditions::kMaterials[0].name;
    helvarin::conditions::MaterialValues values = helvarin::conditions::kMaterials[0].values;

    // Whether any condition or material was given; without one nothing is translated.
    bool given = false;
};

// The cell translated to its conditions: the seven texts that read back to the translated
// doubles, and the conditions and material used.
struct TranslatedTexts {
    helvarin::ParameterTexts texts;
    helvarin::conditions::Conditions at;
};

// The seven texts of the cell at the options' conditions, or why they cannot be translated.
// Texts that cannot be read come back as they are, so that the run fails on them as it would.
// `light` and `temperature` override the options' (a batch line's own columns).
std::variant<TranslatedTexts, std::string> translated_texts(
    const helvarin::ParameterTexts& texts, const ConditionOptions& options,
    std::optional<double> light = std::nullopt, std::optional<double> temperature = std::nullopt);

// {"light", "temperature", "material", "band_gap", "band_gap_slope", "jsc_coefficient"}.
nlohmann::ordered_json conditions_json(const helvarin::conditions::Conditions& at,
                                       const ConditionOptions& options);

}  // namespace helvarin_scan
