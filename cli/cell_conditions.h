#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "conditions/conditions.h"
#include "notebook/sweep.h"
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

    // The conditions a cell is seen at, with a batch line's own light and temperature in place
    // of the options'. A temperature of 0 stands for the cell's own T.
    helvarin::RunConditions run_conditions(std::optional<double> light = std::nullopt,
                                           std::optional<double> temperature = std::nullopt) const;
};

// Why the cell typed as `texts` cannot be seen at `at`: a T that is not positive, conditions
// the translation refuses, or a translated value beyond the double range. Nothing when it can,
// or when a text cannot be read, which the run then reports as it would.
std::optional<std::string> translation_problem(const helvarin::ParameterTexts& texts,
                                               const helvarin::RunConditions& at);

// {"light", "temperature", "material", "band_gap", "band_gap_slope", "jsc_coefficient"}.
nlohmann::ordered_json conditions_json(const helvarin::RunConditions& conditions);

}  // namespace helvarin_scan
