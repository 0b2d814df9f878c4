#pragma once

#include <functional>
#include <string>

#include "module/array_solver.h"
#include "module/cell_place.h"

namespace helvarin::module {

// What every front end says of one cell at the operating point, in the program's language: its
// place (given counted from 0, told counted from 1), light, voltage, current and the power it
// takes up or delivers. `figure(x, digits)` writes x with that many significant digits as the
// front end writes its other figures.
std::string cell_note(Place place, double light, const CellState& state,
                      const std::function<std::string(double, int)>& figure);

}  // namespace helvarin::module
