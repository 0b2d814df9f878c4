#pragma once

#include <string>
#include <vector>

#include "conditions/conditions.h"
#include "fit/fit.h"

namespace helvarin::fit {

// The cell a fit across conditions returns: at the reference light, at `temperature`, of the
// given material (its numbers, and its name for the warnings as CurveConditions::material has it);
// `area` and `cells` as for one condition.
struct Reference {
    double area = 1;
    int cells = 1;
    double temperature = quantities::kReferenceTemperature;  // K
    conditions::MaterialValues material = conditions::kMaterials[0].values;
    std::string material_name = conditions::kMaterials[0].name;
};

// One cell whose translations fit every curve at once, curve k measured under `at[k]`: its
// values are the cell's at the reference light and temperature (Result::translated). Each
// curve's residuals are over its own |Isc|, unweighted. When every curve shares one condition
// this is fit_curves at that temperature, the cell as measured. Dense curves are thinned to
// `most_points` in all as fit_curves does. Throws Refusal as fit_curves does, and for conditions
// or a material that cannot translate a cell.
Result fit_across_conditions(const std::vector<Curve>& curves,
                             const std::vector<conditions::Conditions>& at,
                             const Reference& reference, std::size_t most_points = kMostFitPoints);

}  // namespace helvarin::fit
