#pragma once

#include <array>
#include <optional>
#include <string>

#include "quantities/quantities.h"

namespace helvarin_scan {

// The exact figures of a cell typed as seven texts and seen at `light` [W/m²], without the grid,
// in the result boxes' units; or why there are none: a text that cannot be read (the class and
// message of its error) or a cell outside the exact solution's domain.
struct ExactOnly {
    struct Error {
        std::string class_name, message;
    };
    std::optional<Error> error;
    std::optional<std::string> outside;
    std::array<std::optional<double>, helvarin::quantities::kResultBoxes> figures;
};

ExactOnly exact_only(const helvarin::quantities::ParameterTexts& texts, double light);

// One line of JSON: {"conditions": …, "inputs": {…}, "exact": {…}} with `conditions` (a JSON
// object's text) only when it is not empty, and "error" in place of "exact" for texts that
// cannot be read. Written by hand: a million cells would spend most of their time in a general
// JSON writer.
std::string exact_only_object(const helvarin::quantities::ParameterTexts& texts,
                              const ExactOnly& exact, const std::string& conditions);

// The nine figures with every digit, each after a tab ("－" for one that does not exist), then a
// tab and the error or the reason the cell lies outside.
std::string exact_only_columns(const ExactOnly& exact);

}  // namespace helvarin_scan
