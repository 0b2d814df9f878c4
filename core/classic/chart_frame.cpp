/*
 * Computes a chart's frame: grid, axes and label places as whole pixels in a ChartFrame, and the
 * sizes and positions behind them, fractions included, in the CalculationState. Grid steps are
 * 0.05 and the origin 0.2 of the box, worked out in Extended and passed through store on their way
 * into the state's doubles.
 */
#include "classic/chart_frame.h"

#include <cmath>

#include "common/extended.h"

using helvarin::common::Extended;
using helvarin::common::store;

namespace helvarin::classic {
namespace {

int pixel(Extended coordinate) { return static_cast<int>(std::trunc(coordinate)); }

// Grid lines at the running sums 0, step, step + step, ... below the extent. An empty box
// has no grid.
std::vector<int> grid_lines(double extent, double step, double& running) {
    std::vector<int> lines;
    running = 0;
    // With a positive extent, a step of zero would keep the loop below from ending.
    if (step <= 0) return lines;
    while (running < extent) {
        lines.push_back(pixel(running));
        // `running` is the state's GridX or GridY and stays at the first sum not below the extent.
        // A width of 313 steps by 15.65, giving lines at 0, 15, 31, 46 and so on.
        running = store(running + static_cast<Extended>(step));
    }
    return lines;
}

struct LabelOffset {
    std::string_view text;
    int dx;
    int dy;
};

constexpr std::array<LabelOffset, 7> kLabelOffsets = {{{"0", -10, 5},
                                                       {"0.2", 58, 5},
                                                       {"0.4", 120, 5},
                                                       {"0.6", 182, 5},
                                                       {"-10", -20, 152},
                                                       {"V", 230, -14},
                                                       {"I", -10, -61}}};

}  // namespace

ChartFrame lay_out_chart(CalculationState& s, int width, int height) {
    ChartFrame frame;
    s.ChartW = width;
    s.ChartH = height;
    frame.width = pixel(s.ChartW);
    frame.height = pixel(s.ChartH);
    s.GridStepX = store(s.ChartW * 0.05L);
    frame.grid_x = grid_lines(s.ChartW, s.GridStepX, s.GridX);
    s.GridStepY = store(s.ChartH * 0.05L);
    frame.grid_y = grid_lines(s.ChartH, s.GridStepY, s.GridY);
    s.OriginX = store(s.ChartW * 0.2L);
    s.OriginY = store(s.ChartH * 0.2L);
    frame.origin_x = pixel(s.OriginX);
    frame.origin_y = pixel(s.OriginY);
    for (std::size_t i = 0; i < kLabelOffsets.size(); ++i) {
        const LabelOffset& l = kLabelOffsets[i];
        // In a 313 × 313 box the origin is at 62.6, so "0.2" falls at 120.6, 67.6 and is cut to
        // 120, 67.
        frame.labels[i] = {l.text, pixel(s.OriginX + static_cast<Extended>(l.dx)),
                           pixel(s.OriginY + static_cast<Extended>(l.dy))};
    }
    return frame;
}

}  // namespace helvarin::classic
