/*
 * Builds the translated multi-line description of one cell from its place, light and state,
 * leaving the format of voltage, current and power to the caller's function.
 */
#include "module/cell_note.h"

#include <cmath>

#include "text/translate.h"

namespace helvarin::module {

std::string cell_note(Place place, double light, const CellState& state,
                      const std::function<std::string(double, int)>& figure) {
    // P is positive while delivering, so the sign is turned to pick the wording; each branch then
    // prints a magnitude, and zero reads as delivering.
    const double taken = -state.P;
    const std::string power =
        taken > 0 ? text::arg(text::translate("module", "%1 W を消費"), {figure(taken, 3)})
                  : text::arg(text::translate("module", "%1 W を発電"), {figure(-taken, 3)});
    const Place p = counted_from_one(place);
    return text::arg(
        text::translate("module",
                        "ストリング %1 モジュール %2 セル %3\n光 %4 %\n電圧 %5 V\n"
                        "電流 %6 A（発電中は負）\n電力 %7"),
        {std::to_string(p.string), std::to_string(p.module), std::to_string(p.index),
         std::to_string(std::lround(100 * light)), figure(state.V, 4), figure(state.I, 4), power});
}

}  // namespace helvarin::module
