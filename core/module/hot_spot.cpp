/*
 * Picks the cell the solver marked as hottest, reports it only if it takes up power, and words the
 * result for display.
 */
#include "module/hot_spot.h"

#include "text/translate.h"

namespace helvarin::module {

std::optional<HotSpot> hot_spot(const Layout& layout, const OperatingState& state) {
    // state.hottest must index state.cells; an empty state has no cell to read.
    const CellState& hottest = state.cells[state.hottest];
    // Negative P is power taken up: −12.5 becomes 12.5 W dissipated, while zero or NaN gives no
    // hot spot.
    if (!(-hottest.P > 0)) return std::nullopt;
    return HotSpot{state.hottest, cell_place(layout, state.hottest), hottest.V, -hottest.P};
}

std::string hot_spot_sentence(const std::optional<HotSpot>& hot,
                              const std::function<std::string(double)>& figure) {
    if (!hot) return std::string(text::translate("module", "電力を消費しているセルはありません"));
    const Place p = counted_from_one(hot->place);
    return text::arg(
        text::translate("module",
                        "最も熱いセル: ストリング %1 モジュール %2 セル %3、%4 V で %5 W を消費"),
        {std::to_string(p.string), std::to_string(p.module), std::to_string(p.index),
         figure(hot->V), figure(hot->dissipated)});
}

}  // namespace helvarin::module
