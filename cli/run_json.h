#pragma once

#include <nlohmann/json.hpp>

#include "run_record.h"

namespace helvarin_scan {

struct JsonOptions {
    bool points = false;
    bool exact = false;
};

// The names of the result boxes as the tool prints them, Edit8 to Edit16.
inline constexpr const char* kBoxNames[helvarin::kResultBoxes] = {
    "Voc", "Isc", "Pmax", "Vmax", "Imax", "FF", "Eta", "Roc", "Rsc"};

// One run as the JSON object the tool prints for it. With `exact`, the exact figures of the same
// cell: null when its values could not be read, {"outside": reason} outside the exact solution.
nlohmann::ordered_json run_json(const RunRecord& run, const JsonOptions& options);

}  // namespace helvarin_scan
