/*
 * Converts flat indices to places and back by treating them as mixed-radix numbers: string first,
 * then module, then cell or bypass group.
 */
#include "module/cell_place.h"

namespace helvarin::module {

Place cell_place(const Layout& layout, std::size_t k) {
    // Counts modules across all strings: with 60 cells and 2 modules per string, k = 130 is module
    // 2, hence string 1, module 0, cell 10.
    const std::size_t module = k / layout.cells;
    return {static_cast<int>(module / layout.modules), static_cast<int>(module % layout.modules),
            static_cast<int>(k % layout.cells)};
}

Place bypass_place(const Layout& layout, std::size_t k) {
    const std::size_t groups = layout.bypass.empty() ? 1 : layout.bypass.size();
    const std::size_t module = k / groups;
    return {static_cast<int>(module / layout.modules), static_cast<int>(module % layout.modules),
            static_cast<int>(k % groups)};
}

std::size_t bypass_index(const Layout& layout, int string, int module, int group) {
    return (static_cast<std::size_t>(string) * layout.modules + module) * layout.bypass.size() +
           group;
}

}  // namespace helvarin::module
