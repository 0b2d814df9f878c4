#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The page's module view: one module, string or array of the page's cell with its shade, kept
// here as the desktop's module window keeps it, and changed and solved by the calls whose names
// begin with "module". Nothing for a call of another name.
std::optional<nlohmann::ordered_json> module_call(std::string_view call,
                                                  const nlohmann::ordered_json& request);

// Why the module view cannot open a layout's JSON text, or nothing: helvarin-module's reader,
// and bypass groups the view can show.
std::optional<std::string> module_layout_problem(std::string_view text);
