/*
 * Settles the light and temperature a cell is seen at, the most specific value first, and writes
 * the settled conditions as JSON.
 */
#include "cell_conditions.h"

namespace helvarin_scan {

helvarin::conditions::RunConditions ConditionOptions::run_conditions(
    std::optional<double> light_here, std::optional<double> temperature_here) const {
    helvarin::conditions::RunConditions out;
    // A batch line's 500 wins over an option's 800, and the reference light is taken only when
    // both are unset.
    out.at.light = light_here.value_or(light.value_or(helvarin::quantities::kReferenceLight));
    out.at.temperature = temperature_here.value_or(temperature.value_or(0));
    out.material = material;
    out.values = values;
    return out;
}

nlohmann::ordered_json conditions_json(const helvarin::conditions::RunConditions& c) {
    return {{"light", c.at.light},
            {"temperature", c.at.temperature},
            {"material", c.material},
            {"band_gap", c.values.band_gap},
            {"band_gap_slope", c.values.band_gap_slope},
            {"jsc_coefficient", c.values.jsc_coefficient}};
}

}  // namespace helvarin_scan
