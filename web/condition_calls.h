#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "conditions/translated_cell.h"
#include "quantities/quantities.h"

namespace helvarin::page {

// The light panel's fixed texts in the page's language: its title, captions, units, materials
// and the light slider's marks.
nlohmann::ordered_json condition_texts();

// The conditions of a request's "conditions": {"light": "500", "temperature": null or "320",
// "material": "gaas"}, read as the desktop's light panel reads its boxes; or the box refused
// and why, as {"box": "light", "reason": …}. A light slider's position ("lightSlider") first
// writes its light into the light's box.
struct PageConditions {
    conditions::RunConditions at;
    std::string light_text;
    std::optional<nlohmann::ordered_json> problem;
};
PageConditions read_conditions(const nlohmann::ordered_json& request);

// The cell of the boxes' texts seen at the conditions: the values the analysis draws, the light
// its efficiency is reckoned against, and what the light panel shows of it (its light's text and
// slider, the temperature followed or set, in kelvin and in °C); or the problem, as the desktop
// reports it, in "problem" of `shown`.
struct SeenCell {
    quantities::InputValues values{};
    double light = quantities::kReferenceLight;
    bool at_reference = true;
};
std::optional<SeenCell> seen_cell(const nlohmann::ordered_json& request,
                                  const quantities::ParameterTexts& texts,
                                  const quantities::InputValues& typed,
                                  nlohmann::ordered_json& shown);

}  // namespace helvarin::page
