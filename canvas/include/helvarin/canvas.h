#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

#include "helvarin/colours.h"

namespace helvarin {

// A raster surface with the drawing rules the chart is built on: pen, brush and font persist
// from call to call, nothing is antialiased, and everything is clipped to the surface.
class Canvas {
public:
    struct PenState {
        QColor Color = clBlack;
        int Width = 1;  // widths below 1 draw as 1
    };
    struct BrushState {
        QColor Color = clWhite;
    };
    struct FontState {
        QFont Face;
        QColor Color = clBlack;
    };

    explicit Canvas(QSize size = {});

    PenState Pen;
    BrushState Brush;
    FontState Font;

    // Fills the pixels x1 … x2 − 1 × y1 … y2 − 1 with the brush and outlines them with the pen.
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // A line from the current position up to, not including, (x, y), which becomes the current
    // position. A pen of width w paints a w × w square centred on each pixel of the thin line.
    void LineTo(int x, int y);
    // The text with its cell's top-left corner at (x, y), in the font and its colour, on a cell
    // filled with the brush: as wide as the text's advance and as high as the font.
    void TextOut(int x, int y, const QString& text);
    // Sets one pixel; a pixel outside the surface is dropped.
    void Pixels(int x, int y, const QColor& colour);

    const QImage& image() const { return image_; }
    // A surface of the new size with the old picture at its top-left corner and the rest
    // filled with the given colour.
    void resize(QSize size, const QColor& background);
    // Told of the (clipped) rectangle each drawing operation changed, so that it can be shown.
    void set_change_handler(std::function<void(const QRect&)> handler);

private:
    QRect fill(const QRect& area, const QColor& colour);
    QRect stroke(QPoint from, QPoint to);
    QMargins pen_margins() const;
    void changed(const QRect& area);

    QImage image_;
    QPoint position_;
    std::function<void(const QRect&)> change_handler_;
};

}  // namespace helvarin
