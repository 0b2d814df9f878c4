#pragma once

#include <cstddef>

#include "module/module_layout.h"

namespace helvarin::module {

// Where a cell or a bypass group sits in the array. The layout's JSON counts from 0; whatever a
// person reads (the window, the plain text of helvarin-module, the CSV) counts from 1.
struct Place {
    int string, module, index;
};

// The cell Layout::index(string, module, cell) == k, counted from 0 as the layout counts.
Place cell_place(const Layout& layout, std::size_t k);
// The k-th bypass diode of OperatingState::bypass, counted from 0.
Place bypass_place(const Layout& layout, std::size_t k);
// Back from a diode's place, counted from 0, to its index into OperatingState::bypass.
std::size_t bypass_index(const Layout& layout, int string, int module, int group);

inline Place counted_from_one(Place p) { return {p.string + 1, p.module + 1, p.index + 1}; }

}  // namespace helvarin::module
