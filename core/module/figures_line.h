#pragma once

#include <functional>
#include <optional>
#include <string>

#include "module/array_solver.h"
#include "module/hot_spot.h"

namespace helvarin::module {

// The lines under the module's curves, in the program's language, as every front end writes
// them: Voc, Isc, the global maximum and every maximum; the operating point, the hot spot and how
// currents are signed. `figure` writes a number as the front end writes its other figures.
std::string figures_line(const ArrayFigures& figures, const OperatingState& state,
                         const std::optional<HotSpot>& hot,
                         const std::function<std::string(double)>& figure);

}  // namespace helvarin::module
