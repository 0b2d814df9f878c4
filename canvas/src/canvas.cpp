/*
 * Paints straight into the scan lines of a 32-bit image. Rectangles, lines and text cells all end
 * in fill(), which clips to the image and returns the part it really covered. The drawing
 * operations unite these parts and hand the result to changed(), which calls the handler once per
 * operation. Only glyphs go through QPainter. Moving the position and resizing notify nobody.
 */
#include "helvarin/canvas.h"

#include <QFontMetrics>
#include <QMargins>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace helvarin {

// This format stores one QRgb per pixel, which the scan-line casts in fill() and resize() rely on.
Canvas::Canvas(QSize size) : image_(size, QImage::Format_RGB32) { image_.fill(clWhite); }

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    // This QRect constructor takes inclusive corners, hence the − 1: Rectangle(0, 0, 10, 5) covers
    // columns 0 to 9 and rows 0 to 4.
    const QRect area(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    QRect touched = fill(area, Brush.Color);
    const QMargins pen = pen_margins();
    for (const QRect& side :
         {QRect(area.topLeft(), area.topRight()), QRect(area.bottomLeft(), area.bottomRight()),
          QRect(area.topLeft(), area.bottomLeft()), QRect(area.topRight(), area.bottomRight())}) {
        // A side is one pixel thick and grows by the pen's margins on both axes. With width 3, the
        // left side at x = 0 spans −1 to 1, and clipping leaves columns 0 and 1.
        touched |= fill(side + pen, Pen.Color);
    }
    changed(touched);
}

void Canvas::MoveTo(int x, int y) { position_ = {x, y}; }

void Canvas::LineTo(int x, int y) {
    const QPoint end(x, y);
    changed(stroke(position_, end));
    position_ = end;
}

void Canvas::TextOut(int x, int y, const QString& text) {
    QFont font = Font.Face;
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    const QFontMetrics metrics(font, &image_);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    QRect touched = fill(cell, Brush.Color);
    {
        // The inner block ends the painter before the change handler gets to read the image.
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Font.Color);
        // drawText wants the baseline, so the ascent leads down to it from the top of the cell.
        painter.drawText(x, y + metrics.ascent(), text);
    }
    // Glyphs may overhang their cell.
    touched |= metrics.boundingRect(text).translated(x, y + metrics.ascent()) & image_.rect();
    changed(touched);
}

void Canvas::Pixels(int x, int y, const QColor& colour) {
    // a pixel that already has the colour changes nothing and needs no repaint
    if (!image_.rect().contains(x, y) || image_.pixel(x, y) == colour.rgb()) return;
    image_.setPixel(x, y, colour.rgb());
    changed(QRect(x, y, 1, 1));
}

void Canvas::resize(QSize size, const QColor& background) {
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(background);
    // Copying only the overlap keeps both scan lines in bounds whether the surface grows or
    // shrinks.
    const QRect kept = image_.rect() & resized.rect();
    for (int y = kept.top(); y <= kept.bottom(); ++y) {
        std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), kept.width(),
                    reinterpret_cast<QRgb*>(resized.scanLine(y)));
    }
    image_ = std::move(resized);
}

void Canvas::set_change_handler(std::function<void(const QRect&)> handler) {
    change_handler_ = std::move(handler);
}

QRect Canvas::fill(const QRect& area, const QColor& colour) {
    const QRect clipped = area & image_.rect();
    const QRgb rgb = colour.rgb();
    // Without an overlap the intersection is a null QRect with top 0 and bottom −1, so nothing is
    // written.
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        std::fill_n(reinterpret_cast<QRgb*>(image_.scanLine(y)) + clipped.left(), clipped.width(),
                    rgb);
    }
    return clipped;
}

// Bresenham's line without its end point, each pixel widened to a pen-sized square.
QRect Canvas::stroke(QPoint from, QPoint to) {
    const QMargins pen = pen_margins();
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QRect touched;
    // A line to its own start paints nothing and returns a null rectangle, which changed() drops.
    for (QPoint p = from; p != to;) {
        touched |= fill(QRect(p, p) + pen, Pen.Color);
        // Both tests use the error from before the step, so one pass can move diagonally. From (0,
        // 0) to (3, 1) the error starts at 2 and the pixels are (0, 0), (1, 0) and (2, 1).
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
    return touched;
}

// How far a pen dot reaches beyond its pixel: centred, one more pixel after than before for
// even widths.
QMargins Canvas::pen_margins() const {
    const int width = std::max(Pen.Width, 1);
    // Width 3 reaches 1 pixel each way; width 4 reaches 1 before and 2 after.
    const int before = (width - 1) / 2;
    return {before, before, width - 1 - before, width - 1 - before};
}

void Canvas::changed(const QRect& area) {
    if (change_handler_ && !area.isEmpty()) change_handler_(area);
}

}  // namespace helvarin
