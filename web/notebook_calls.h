#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The page's notebook: one notebook in the core for as long as the page lives, its runs
// recorded, named, shown, removed, written and read in the desktop's file format.
namespace helvarin_page {

// The answer to a call whose name starts "notebook", or nothing for any other call.
std::optional<nlohmann::ordered_json> notebook_answer(const std::string& call,
                                                      const nlohmann::ordered_json& request);

}  // namespace helvarin_page
