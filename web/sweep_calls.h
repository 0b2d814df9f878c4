#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "conditions/conditions.h"
#include "notebook/sweep.h"
#include "quantities/quantities.h"

namespace helvarin::page {

// The sweep panel's fixed texts in the page's language, the first sweep and the figure it plots.
nlohmann::ordered_json sweep_texts();

// The typical sweep of a parameter, if it has one, as the panel's boxes show it.
nlohmann::ordered_json typical_sweep(const nlohmann::ordered_json& request);

// A request's sweep: the sweep panel's boxes over the cell of the seven texts, seen at the light
// panel's conditions, read and checked as the desktop's panels read them; or the box refused and
// why, as {"box": …, "reason": …}.
struct SweepRequest {
    quantities::ParameterTexts texts;
    notebook::Sweep sweep;
    conditions::RunConditions at;
    std::optional<nlohmann::ordered_json> problem;
};
SweepRequest read_sweep_request(const nlohmann::ordered_json& request);

// A sweep over the cell of the boxes' texts seen at the light panel's conditions, as the
// desktop's sweep adds it to the notebook: each run's exact curve in the analysis view's units
// and colour, the chosen figure against what was swept, exact and the grid's, and the lesson of
// a light or temperature sweep with its fitted line; or the problem of its boxes or its cells.
nlohmann::ordered_json sweep(const nlohmann::ordered_json& request);

}  // namespace helvarin::page
