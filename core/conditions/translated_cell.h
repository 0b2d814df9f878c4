#pragma once

#include <optional>
#include <string>

#include "conditions/conditions.h"
#include "quantities/quantities.h"

namespace helvarin::conditions {

// The light and cell temperature a run's cell is seen at, and the material that translated it
// there from the reference light. A cell typed as it is has the reference light and its own T.
struct RunConditions {
    // A temperature of 0, which no cell can have, stands for the cell's own T until a run is made.
    conditions::Conditions at;
    std::string material = conditions::kMaterials[0].name;
    conditions::MaterialValues values = conditions::kMaterials[0].values;
};

// A cell as a run is made of it: its seven texts and the conditions they were translated to.
struct TranslatedCell {
    quantities::ParameterTexts texts;
    RunConditions conditions;
    // Why the cell cannot be seen at its conditions (conditions::translated_problem); its texts
    // are then as typed, and no run may be made of them.
    std::optional<std::string> problem;
};

// The cell `texts` seen at `at`. A text whose value the translation changes becomes the new
// value's exact text; the others stay as typed, so at the reference conditions nothing changes.
// A temperature of 0 becomes the cell's own T (NaN when its text cannot be read). Texts that
// cannot be read stay as they are, for the run to report.
TranslatedCell translated_cell(const quantities::ParameterTexts& texts,
                               const RunConditions& at = {});

// A light [W/m²] as the light box shows it: three significant digits, at most three decimals,
// with the boxes' decimal separator ("1000", "31.6", "0.001").
std::string light_text(double light);

}  // namespace helvarin::conditions
