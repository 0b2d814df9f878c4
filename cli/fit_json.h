#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "conditions/conditions.h"
#include "fit/given_conditions.h"

// The object helvarin-fit --json prints for a fit, which the page exports too.
namespace helvarin_fit_json {

// The material a fit across conditions translated with, by name and numbers.
struct MaterialUsed {
    std::string name;
    helvarin::conditions::MaterialValues values;
};

// Where a value came from: "option", "file" or "default".
const char* source_name(helvarin::measurement::Source from);

// The fit of the files as read, with where its conditions came from: the reference temperature
// of a fit across conditions is "option" when the user gave it.
nlohmann::ordered_json fit_json(const helvarin::fit::GivenSession& s,
                                bool reference_temperature_given, const MaterialUsed& material);

// A file that cannot be read or fitted: its code and message.
nlohmann::ordered_json refusal_json(const std::string& code, const std::string& message);

}  // namespace helvarin_fit_json
