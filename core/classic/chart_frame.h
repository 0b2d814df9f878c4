#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "classic/calculation_state.h"

namespace helvarin::classic {

struct ChartLabel {
    std::string_view text;
    int x = 0;
    int y = 0;
};

// Where the frame of a chart box of a given size goes, in whole pixels of the box.
struct ChartFrame {
    int width = 0;
    int height = 0;
    std::vector<int> grid_x;  // vertical grid lines, left to right
    std::vector<int> grid_y;  // horizontal grid lines, top to bottom
    int origin_x = 0;         // the V = 0 axis
    int origin_y = 0;         // the I = 0 axis
    std::array<ChartLabel, 7> labels;
};

// Lays out the frame for a box of the given size and records the box's size, grid and axis
// position in the state, where the plotting of a run finds them.
ChartFrame lay_out_chart(CalculationState& state, int width, int height);

}  // namespace helvarin::classic
