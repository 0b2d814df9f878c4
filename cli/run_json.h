#pragma once

#include <nlohmann/json.hpp>

#include "run_record.h"

namespace helvarin_scan {

struct JsonOptions {
    bool points = false;
    bool exact = false;
};

// A result box's name as the tool prints it.
inline const char* box_name(int box) {
    return helvarin::quantities::kFigureQuantities[box].ascii_name;
}

// One run as the JSON object the tool prints for it. With `exact`, the exact figures of the same
// cell: null when its values could not be read, {"outside": reason} outside the exact solution.
nlohmann::ordered_json run_json(const RunRecord& run, const JsonOptions& options);

}  // namespace helvarin_scan
