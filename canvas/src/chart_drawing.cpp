/*
 * Paints one chart frame from back to front, so that the axes cover the grid lines and the label
 * cells cover both.
 */
#include "helvarin/chart_drawing.h"

using helvarin::classic::ChartFrame;
using helvarin::classic::ChartLabel;

namespace helvarin {

void draw_chart_frame(Canvas& canvas, const ChartFrame& frame) {
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(0, 0, frame.width, frame.height);
    canvas.Pen.Color = clBlue;
    for (const int x : frame.grid_x) {
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, frame.height);
    }
    for (const int y : frame.grid_y) {
        canvas.MoveTo(0, y);
        canvas.LineTo(frame.width, y);
    }
    canvas.Pen.Width = 3;
    canvas.MoveTo(0, frame.origin_y);
    canvas.LineTo(frame.width, frame.origin_y);
    canvas.MoveTo(frame.origin_x, 0);
    canvas.LineTo(frame.origin_x, frame.height);
    // The pen keeps its width between calls, so without this the next frame's outline and grid
    // would be 3 pixels wide.
    canvas.Pen.Width = 1;
    for (const ChartLabel& label : frame.labels) {
        canvas.TextOut(label.x, label.y,
                       QString::fromUtf8(label.text.data(), qsizetype(label.text.size())));
    }
}

}  // namespace helvarin
