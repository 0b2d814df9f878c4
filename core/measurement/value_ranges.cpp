/*
 * Each check returns nothing for a value within its limits and otherwise a translated sentence
 * that names them; NaN fails the comparisons and is reported too.
 */
#include "measurement/value_ranges.h"

#include <cmath>

#include "text/translate.h"

namespace helvarin::measurement {

std::optional<std::string> area_problem(double cm2) {
    if (cm2 >= kLeastArea && cm2 <= kMostArea) return std::nullopt;
    // These limits are written out by hand, so they must change together with kLeastArea and
    // kMostArea.
    return text::arg(
        text::translate("measurement", "セルの面積は %1 cm² から %2 cm² までの数です。"),
        {"1e-8", "100000"});
}

std::optional<std::string> cells_problem(double cells) {
    if (cells >= 1 && cells <= kMostSeriesCells && cells == std::floor(cells)) return std::nullopt;
    return text::arg(text::translate("measurement", "直列セル数は 1 から %1 までの整数です。"),
                     {std::to_string(kMostSeriesCells)});
}

}  // namespace helvarin::measurement
