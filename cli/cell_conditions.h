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
    helvarin::conditions::RunConditions run_conditions(
        std::optional<double> light = std::nullopt,
        std::optional<double> temperature = std::nullopt) const;
};

// {"light", "temperature", "material", "band_gap", "band_gap_slope", "jsc_coefficient"}.
nlohmann::ordered_json conditions_json(const helvarin::conditions::RunConditions& conditions);

}  // namespace helvarin_scan
