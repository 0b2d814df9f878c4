#pragma once

#include "classic/chart_frame.h"
#include "helvarin/canvas.h"

namespace helvarin {

// Draws the bare chart over the whole canvas: a white background outlined with the pen as it
// stands, the blue grid, the 3-pixel axes and the labels on white cells. Leaves the brush
// white and the pen blue and 1 pixel wide, so that the next frame's outline is blue.
void draw_chart_frame(Canvas& canvas, const classic::ChartFrame& frame);

}  // namespace helvarin
