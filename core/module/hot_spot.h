#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "module/array_solver.h"
#include "module/cell_place.h"
#include "module/module_layout.h"

namespace helvarin::module {

// The cell that dissipates most at an operating point, as every front end names it.
struct HotSpot {
    std::size_t cell;   // Layout::index of the cell
    Place place;        // counted from 0, as the layout counts
    double V;           // the cell's voltage
    double dissipated;  // W taken up by the cell, > 0
};

// The hot spot, or nothing while every cell delivers: the cell that delivers least is no hot
// spot as long as it delivers.
std::optional<HotSpot> hot_spot(const Layout& layout, const OperatingState& state);

// The hot spot told in the program's language: the cell, counted from 1 as a person counts, the
// power it takes up and the voltage that makes it; or that no cell takes up power. `figure`
// writes a number as the front end writes its other figures.
std::string hot_spot_sentence(const std::optional<HotSpot>& hot,
                              const std::function<std::string(double)>& figure);

}  // namespace helvarin::module
