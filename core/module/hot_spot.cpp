#include "module/hot_spot.h"

namespace helvarin::module {

std::optional<HotSpot> hot_spot(const Layout& layout, const OperatingState& state) {
    const CellState& hottest = state.cells[state.hottest];
    if (!(-hottest.P > 0)) return std::nullopt;
    return HotSpot{state.hottest, cell_place(layout, state.hottest), hottest.V, -hottest.P};
}

}  // namespace helvarin::module
